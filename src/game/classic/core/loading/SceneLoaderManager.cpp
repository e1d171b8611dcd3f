/*
 * Picks the target scene on start, shows a random tip, and runs two routines side by side: one
 * cycles the dots, the other loads the scene and reports its progress. A scene is opened by key or
 * by build index, and the handle of a keyed one is held in a static field, which outlasts this
 * component.
 */
#include "game/classic/core/loading/SceneLoaderManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/math/Random.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/classic/core/loading/SceneLoad.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/widgets/LocalizationHelper.h"

using namespace engine;

void SceneLoaderManager::OnStart() {
    LoadScene(openScene ? SceneLoad::MainMenu : Data::LoadSceneIndex());
}

void SceneLoaderManager::LoadScene(int sceneIndex) {
    if (!tips.empty()) tipText->SetText(Random::Stream().Pick(tips));
    // ShowDots uses loadingText unchecked when locHelper is missing, so one of the two must be
    // there.
    if (locHelper || loadingText) Start(CycleLoadingDots([this](const std::string& dots) { ShowDots(dots); }));
    Start(LoadAsynchronously(sceneIndex));
}

void SceneLoaderManager::ShowDots(const std::string& dots) const {
    if (locHelper) {
        locHelper->SetCombineText(dots);
    } else {
        loadingText->SetText("Loading" + dots);
    }
}

Routine SceneLoaderManager::LoadAsynchronously(int sceneIndex) {
    lastKeyedSceneHandle.reset();
    Resources::ReleaseUnused();

    // The range check has to precede the lookup in keyedScenes. Without a loadable key the build
    // index is used.
    hasLastKeyedScene =
        sceneIndex > SceneLoad::Loader && InRange(keyedScenes, sceneIndex) && Scenes::CanLoad(keyedScenes[sceneIndex]);
    const auto load = hasLastKeyedScene ? Scenes::Load(keyedScenes[sceneIndex]) : Scenes::Load(sceneIndex);
    if (hasLastKeyedScene) lastKeyedSceneHandle = load;
    // An indexed load counts as full at ReadyProgress; Clamp01 holds the bar at 1 beyond that.
    const float fullProgress = hasLastKeyedScene ? 1 : SceneChange::ReadyProgress;
    while (load && !load->done) {
        const float progress = Clamp01(load->progress / fullProgress);
        if (progressBar) progressBar->SetValue(progress);
        if (progressText) progressText->SetText("%" + FormatFixed(progress * 100, 0));
        co_await NextFrame();
    }
}
