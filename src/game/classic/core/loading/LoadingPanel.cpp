/*
 * Shows the loading panel and animates its dots until loading ends. The start flag links the two:
 * StarLoading sets it before starting the routine, which would otherwise end at once, and
 * EndLoading clears it.
 */
#include "game/classic/core/loading/LoadingPanel.h"

#include "engine/ui/Text.h"
#include "game/classic/core/settings/PostProgressManager.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/classic/core/widgets/PanelOpen.h"

using namespace engine;

void LoadingPanel::StarLoading() {
    start = true;
    Start(AnimateDots());
    panelOpen->SetActive(true);
    PostProgressManager::Instance->CarLadingStart(true);
}

void LoadingPanel::EndLoading() {
    start = false;
    panelOpen->SetActive(false);
    PostProgressManager::Instance->UIBlur(lastBlur);
}

Routine LoadingPanel::AnimateDots() {
    constexpr int MostDots = 4;
    constexpr float SecondsPerDot = 0.33f;
    while (start) {
        // The flag is tested again only after the text update, so one more may follow EndLoading.
        co_await RealSeconds(SecondsPerDot);
        const std::string dots(loadingIndex, '.');
        if (locHelper) {
            locHelper->SetCombineText(dots);
        } else if (loadingText) {
            loadingText->SetText("LOADING" + dots);
        }
        // Runs through 0 to 4 dots and back to 0, a round of five steps or about 1.65 seconds.
        loadingIndex = (loadingIndex + 1) % (MostDots + 1);
    }
}
