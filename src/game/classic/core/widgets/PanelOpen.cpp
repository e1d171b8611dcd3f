/*
 * A change of status raises the event at once and leaves the alpha to a coroutine. Fade reads
 * targetAlpha afresh on each frame, so a reversal halfway turns the running fade round instead of
 * starting a second one.
 */
#include "game/classic/core/widgets/PanelOpen.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

void PanelOpen::OnCreate() {
    if (!canvasRenderer) canvasRenderer = object().GetOrAdd<ui::CanvasGroup>();
    if (!hasChanged) lastPanelStatus = canvasRenderer->alpha >= 0.5f;
    canvasRenderer->interactable = true;
}

// Deactivation cuts a fade short.
void PanelOpen::OnEnable() {
    if (hasChanged && !corotine) canvasRenderer->alpha = targetAlpha;
}

void PanelOpen::SetActive(bool active) {
    // SetActive may run before OnCreate; hasChanged then stops the later OnCreate from taking the
    // status from a half-faded alpha.
    if (!canvasRenderer) OnCreate();
    if (std::exchange(lastPanelStatus, active) == active) return;
    hasChanged = true;
    canvasRenderer->blocksRaycasts = active;
    targetAlpha = active ? 1 : 0;
    OnPanelStatusChanged.Raise(active);
    if (!corotine && object().IsActive()) corotine = Start(Fade());
}

Routine PanelOpen::Fade() {
    while (!Approximately(canvasRenderer->alpha, targetAlpha)) {
        canvasRenderer->alpha = MoveTowards(canvasRenderer->alpha, targetAlpha, speed * Time::UnscaledDelta());
        co_await NextFrame();
    }
    canvasRenderer->alpha = targetAlpha;
}
