// A local stand-in for an advertising service, with its consent step. It sends nothing anywhere.
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Future.h"

namespace ads {

inline constexpr std::string_view TestInterstitialUnit = "test/interstitial", TestRewardedUnit = "test/rewarded";

enum class Format { Interstitial, Rewarded };

// One loaded advertisement, good for one showing.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    const Format format;
    // Only a rewarded one that has been watched to its end; OnClosed follows.
    engine::Event<> OnRewardEarned;
    engine::Event<> OnClosed;
    engine::Event<const std::string&> OnFailed;

    explicit Ad(Format format) : format(format) {}

    bool CanShow() const { return !shown; }
    void Show();

private:
    bool shown = false;
};

// While false, every load fails.
inline bool hasFill = true;

engine::Future<> UpdateConsent();
// Asks once; the answer is kept in the preferences.
engine::Future<> ShowConsentFormIfRequired();
void AnswerConsent(bool accepted);
bool CanRequestAds();

engine::Future<> Initialize();
engine::Future<std::shared_ptr<Ad>> Load(Format format, std::string_view unitId);

}  // namespace ads
