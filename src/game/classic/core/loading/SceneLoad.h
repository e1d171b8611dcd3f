// Leaves a classic scene for another, always by way of the loader scene.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

class SceneLoad : public engine::Component {
public:
    // Build indices.
    static constexpr int Title = 0, Loader = 1, MainMenu = 2, GameScene = 3, DriftTrack = 4, RacingTrack = 5,
                         Hangar = 6;

    static inline engine::Ref<SceneLoad> Instance;

    engine::Ref<engine::ui::CanvasGroup> CanvasGroup;  // the loading screen, unseen until then
    engine::Ref<engine::ui::Text> loadingText;         // optional

    void LoadScene(int SceneId);

    void OnCreate() override { Instance = this; }

private:
    engine::Routine AnimateLoadingText();
};

// Shows ".", ".." and "..." in turn, for ever.
engine::Routine CycleLoadingDots(std::function<void(const std::string& dots)> show);

// A marker with no behaviour.
class StaticManager : public engine::Component {};
