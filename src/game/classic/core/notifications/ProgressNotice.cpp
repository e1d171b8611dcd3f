/*
 * Polls writeFailing on every update and shows a toast when the answer turns from succeeding to
 * failing.
 */
#include "game/classic/core/notifications/ProgressNotice.h"

#include "engine/core/Time.h"
#include "game/classic/core/notifications/GameNotificationManager.h"

using namespace engine;

void ProgressNotice::OnCreate() {
    if (!lasting) return;
    if (Instance) return object().Destroy();
    Instance = this;
    object().KeepAcrossScenes();
}

void ProgressNotice::OnUpdate() {
    const std::optional<bool> failing = writeFailing ? writeFailing() : std::nullopt;
    if (!failing) return;
    if (*failing && !told) Start(Show());
    // Answers of true, true, false, true give two toasts, at the first and the last.
    told = *failing;
}

Routine ProgressNotice::Show() {
    if (!lane || !toastPrefab) co_return;
    const Ref<GameNotificationItem> toast = Instantiate(toastPrefab, *lane).Get<GameNotificationItem>();
    // The store is written as the game goes to the background, and it may come back paused.
    toast->realTime = true;
    // Persistent, so the toast sets no timer of its own; this routine closes it, counting from the
    // start of the slide.
    toast->Setup(MessageKey, true, 0, true);
    co_await RealSeconds(ShownSeconds);
    // The toast may have been destroyed during the wait.
    if (toast) toast->Close();
}
