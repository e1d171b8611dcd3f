/*
 * Changes scenes in two hops: the target's index goes into the stored data, then the loader scene
 * opens and reads it back.
 */
#include "game/classic/core/loading/SceneLoad.h"

#include "engine/storage/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/classic/core/records/Data.h"

using namespace engine;

void SceneLoad::LoadScene(int SceneId) {
    CanvasGroup->alpha = 1;
    CanvasGroup->interactable = CanvasGroup->blocksRaycasts = true;
    // Must come before the loader scene opens, since SceneLoaderManager takes its target from
    // here.
    Data::SetLoadSceneIndex(SceneId);
    Start(AnimateLoadingText());
    Scenes::Load(Loader);
}

Routine SceneLoad::AnimateLoadingText() {
    if (!loadingText) co_return;
    co_await CycleLoadingDots([this](const std::string& dots) { loadingText->SetText("Loading" + dots); });
}

Routine CycleLoadingDots(std::function<void(const std::string&)> show) {
    constexpr int MostDots = 3;
    constexpr float SecondsPerDot = 0.4f;
    // Runs 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1.
    for (int dots = 1;; dots = dots % MostDots + 1) {
        show(std::string(dots, '.'));
        co_await Seconds(SecondsPerDot);
    }
}
