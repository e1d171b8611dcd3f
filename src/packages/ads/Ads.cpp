/*
 * Plays out the life of an advertisement locally: consent, initialisation, loading, a modal screen
 * and its events. Results are settled on a later frame through Answer, except that of an opened
 * consent form, whose own promise settles when the form is answered. An Ad opens an AdScreen,
 * which then holds the ad and raises its reward and closing events. Loads fail until Initialize
 * has been called.
 */
#include "packages/ads/Ads.h"

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "packages/ads/AdScreens.h"

using namespace engine;

namespace ads {
namespace {

constexpr std::string_view ConsentKey = "AdConsent";

bool initialized = false;

// Like a real service, it never answers inside the call.
template <class T>
Routine AnswerNextFrame(Promise<T> promise, T value, std::string error) {
    co_await NextFrame();
    if (!error.empty()) promise.Fail(std::move(error));
    promise.Resolve(std::move(value));
}

template <class T = Done>
Future<T> Answer(T value = {}, std::string error = {}) {
    const Promise<T> promise;
    StartDetached(AnswerNextFrame(promise, std::move(value), std::move(error)));
    return promise.GetFuture();
}

template <class Modal>
Ref<Modal> OpenModal() {
    const Template source(Modal::TemplateKey);
    if (!source) return nullptr;
    Object& root = Instantiate(source);
    root.KeepAcrossScenes();
    return root.Get<Modal>();
}

}  // namespace

Future<> UpdateConsent() {
    return Answer();
}

Future<> ShowConsentFormIfRequired() {
    // A refusal is a stored answer too, so it also keeps the form from coming back.
    if (Prefs::Has(ConsentKey)) return Answer();
    const Ref<ConsentForm> form = OpenModal<ConsentForm>();
    return form ? form->dismissed.GetFuture() : Answer(Done{}, "There is no form to show");
}

void AnswerConsent(bool accepted) {
    Prefs::SetInt(ConsentKey, accepted);
}

bool CanRequestAds() {
    return Prefs::GetInt(ConsentKey) == 1;
}

Future<> Initialize() {
    initialized = true;
    return Answer();
}

Future<std::shared_ptr<Ad>> Load(Format format, std::string_view unitId) {
    const char* error = !initialized ? "Not initialised" : unitId.empty() ? "No unit id" : !hasFill ? "No fill" : "";
    return Answer(std::make_shared<Ad>(format), error);
}

void Ad::Show() {
    const std::shared_ptr<Ad> self = shared_from_this();  // a listener may drop the last other hold on it
    // The ad is marked as used before the screen is tried, so a missing template spends it too,
    // and a second call raises OnFailed.
    const Ref<AdScreen> screen = std::exchange(shown, true) ? nullptr : OpenModal<AdScreen>();
    if (!screen) return OnFailed.Raise("The advertisement cannot be shown");
    screen->ad = self;
}

void ConsentForm::Answer(bool accepted) {
    // Stored before the promise resolves, so whoever waits on the form can ask CanRequestAds right
    // away.
    AnswerConsent(accepted);
    dismissed.Resolve();
    object().Destroy();
}

void AdScreen::Close() {
    object().Destroy();
    // Taking the ad out makes a second Close raise nothing and stops OnUpdate from granting a
    // reward afterwards.
    if (const std::shared_ptr<Ad> closed = std::exchange(ad, nullptr)) closed->OnClosed.Raise();
}

void AdScreen::OnUpdate() {
    watched += Time::UnscaledDelta();
    progress->SetValue(watched / seconds);
    if (!ad || watched < seconds) return;
    if (ad->format == Format::Rewarded) ad->OnRewardEarned.Raise();
    Close();
}

}  // namespace ads
