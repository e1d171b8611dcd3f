#include "game/classic/core/notifications/ProgressNotice.h"

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Scenes.h"
#include "game/classic/core/notifications/GameNotificationManager.h"

using namespace engine;

void ProgressNotice::OnCreate() {
    if (Instance) return object().Destroy();
    Instance = this;
    object().KeepAcrossScenes();
}

void ProgressNotice::OnUpdate() {
    // The newer garage's scenes, which have no index, tell of their own save.
    if (Scenes::ActiveIndex() == Scenes::NoIndex) return;
    const bool failing = Prefs::WriteFailing();
    if (failing && !told) Start(Show());
    told = failing;
}

Routine ProgressNotice::Show() {
    if (!lane || !toastPrefab) co_return;
    const Ref<GameNotificationItem> toast = Instantiate(toastPrefab, *lane).Get<GameNotificationItem>();
    // The store is written as the game goes to the background, and it may come back paused.
    toast->realTime = true;
    toast->Setup(MessageKey, true, 0, true);
    co_await RealSeconds(ShownSeconds);
    if (toast) toast->Close();
}
