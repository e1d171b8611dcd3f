// Keeps one interstitial and one rewarded advertisement loaded, and hands each result to its caller on a later frame.
#pragma once

#include "engine/core/Component.h"
#include "packages/ads/Ads.h"

class AdManager : public engine::Component {
public:
    using Callback = std::function<void(bool)>;

    static inline engine::Ref<AdManager> Instance;

    std::string _interstitialAdUnitId{ads::TestInterstitialUnit};
    std::string _rewardedAdUnitId{ads::TestRewardedUnit};
    float tryLoadAdTime = 1;  // scaled seconds before a reload

    // The last caller gets every result, of either kind, for as long as it lives.
    // True once the advertisement has been closed; false when none was ready or it failed.
    void ShowInter(const engine::Tracked* caller, Callback onRewardEarned);
    // True once the reward is earned; false when none was ready; nothing when it is closed early or fails.
    void ShowReward(const engine::Tracked* caller, Callback onRewardEarned);
    bool InterReady() const { return interstitial.IsReady(); }
    bool RewardReady() const { return rewarded.IsReady(); }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    // One kind of advertisement on its round from loading to being shown.
    struct Slot {
        ads::Format format;
        std::shared_ptr<ads::Ad> ad{};
        bool isLoading = false;
        std::optional<bool> result{};         // waiting to be delivered
        std::optional<float> reloadWaited{};  // seconds, while a reload is due

        bool IsReady() const { return ad && ad->CanShow(); }
        void ScheduleReload() { reloadWaited = reloadWaited.value_or(0); }
    };

    engine::Routine InitializeAds();
    engine::Routine Load(Slot* slot);
    void Show(Slot& slot, const engine::Tracked* caller, Callback callback);
    void Finish(Slot& slot, bool shown);

    Slot interstitial{ads::Format::Interstitial}, rewarded{ads::Format::Rewarded};
    engine::Event<bool> _onRewardEarnedCallback;
};
