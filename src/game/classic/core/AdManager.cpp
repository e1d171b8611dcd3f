/*
 * Asks for consent, then keeps an interstitial and a rewarded ad loaded, each in its own slot. An
 * ad's events do not call the game: they leave an answer in the slot, and OnUpdate passes it to
 * the callback of the latest Show. After an ad ends or a load fails the slot schedules a reload,
 * which OnUpdate starts once the wait is over.
 */
#include "game/classic/core/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct LogLines {
    std::string_view loaded, loadFailed, closed, showFailed;
};

// The lines are static, so the ad's listeners can keep a reference to them after Load has
// returned.
const LogLines& LinesOf(ads::Format format) {
    static constexpr LogLines Interstitial{"Ge�i� reklam� ba�ar�yla y�klendi.", "Ge�i� reklam� y�klenemedi: ",
                                           "Geçiş reklamı kapatıldı. Yeni reklam isteniyor.",
                                           "Geçiş reklamı gösterimi başarısız oldu: "};
    static constexpr LogLines Rewarded{"�d�ll� reklam ba�ar�yla y�klendi.",
                                       "�d�ll� reklam y�klenemedi: ", "�d�ll� reklam kapat�ld�. Yeni reklam isteniyor.",
                                       "�d�ll� reklam g�sterimi ba�ar�s�z oldu: "};
    return format == ads::Format::Interstitial ? Interstitial : Rewarded;
}

}  // namespace

void AdManager::OnCreate() {
    // The first one stays across scenes; a later one destroys itself and leaves Instance alone,
    // and the test in OnStart keeps it from starting the ads.
    if (Instance) return object().Destroy();
    Instance = this;
    object().KeepAcrossScenes();
}

void AdManager::OnStart() {
    if (Instance == this) Start(InitializeAds());
}

Routine AdManager::InitializeAds() {
    const Future<> update = ads::UpdateConsent();
    co_await update.Finished();
    // A failed update or form is only logged. CanRequestAds decides whether to go on.
    if (update.Error()) Log::Error("Consent update failed: {}", *update.Error());

    const Future<> form = ads::ShowConsentFormIfRequired();
    co_await form.Finished();
    if (form.Error()) Log::Error("Consent form load/show failed: {}", *form.Error());
    if (!ads::CanRequestAds()) co_return;

    co_await ads::Initialize();
    // Started as separate routines, so a slow load of one format does not hold up the other.
    Start(Load(&interstitial));
    Start(Load(&rewarded));
}

Routine AdManager::Load(Slot* slot) {
    // `isLoading` is set before the first wait, so a second call for the slot returns here instead
    // of requesting another ad.
    if (slot->isLoading || slot->IsReady() || !ads::CanRequestAds()) co_return;
    slot->isLoading = true;
    const auto request = ads::Load(slot->format, slot == &rewarded ? _rewardedAdUnitId : _interstitialAdUnitId);
    co_await request.Finished();
    slot->isLoading = false;

    const LogLines& lines = LinesOf(slot->format);
    if (request.Error()) {
        Log::Error("{}{}. 1 saniye sonra tekrar deneniyor...", lines.loadFailed, *request.Error());
        slot->ScheduleReload();
        co_return;
    }
    Log::Write(LogLevel::Info, lines.loaded);
    slot->ad = request.Result();
    slot->ad->OnRewardEarned.Subscribe(this, [slot] { slot->result = true; });
    slot->ad->OnClosed.Subscribe(this, [this, slot, &lines] {
        Log::Write(LogLevel::Info, lines.closed);
        Finish(*slot, true);
    });
    slot->ad->OnFailed.Subscribe(this, [this, slot, &lines](const std::string& message) {
        Log::Error("{}{}", lines.showFailed, message);
        Finish(*slot, false);
    });
}

void AdManager::Finish(Slot& slot, bool shown) {
    // An interstitial's answer is whether it was shown; for the rewarded slot, `true` comes from
    // OnRewardEarned.
    if (&slot == &interstitial) slot.result = shown;
    slot.ad.reset();
    slot.ScheduleReload();
}

void AdManager::ShowInter(const Tracked* caller, Callback onRewardEarned) {
    if (!InterReady()) Log::Warning("Geçiş reklamı henüz hazır değil!");
    Show(interstitial, caller, std::move(onRewardEarned));
}

void AdManager::ShowReward(const Tracked* caller, Callback onRewardEarned) {
    Show(rewarded, caller, std::move(onRewardEarned));
}

void AdManager::Show(Slot& slot, const Tracked* caller, Callback callback) {
    // Both formats share this event, so clearing it first means an answer reaches only the latest
    // caller.
    _onRewardEarnedCallback.Clear();
    if (callback) _onRewardEarnedCallback.Subscribe(caller, std::move(callback));
    if (slot.IsReady()) return slot.ad->Show();
    // With no ad ready, the caller gets `false` from OnUpdate rather than from inside this call.
    slot.result = false;
    slot.ScheduleReload();
}

void AdManager::OnUpdate() {
    for (Slot* slot : {&rewarded, &interstitial}) {
        // Tests whether there is an answer, not what it is, so `false` is raised too. The slot is
        // emptied first, so an answer set by a Show inside the callback is kept.
        if (const std::optional<bool> result = std::exchange(slot->result, {})) _onRewardEarnedCallback.Raise(*result);
    }
    for (Slot* slot : {&rewarded, &interstitial}) {
        if (!slot->reloadWaited) continue;
        if (*slot->reloadWaited < tryLoadAdTime) {
            *slot->reloadWaited += Time::Delta();  // game time: a paused game holds a scheduled reload
        } else {
            // Cleared before loading so that the wait does not fire again next frame; a failed
            // load schedules a new one.
            slot->reloadWaited.reset();
            Start(Load(slot));
        }
    }
}
