// Changes scenes by name behind a loading overlay, and announces the game-flow state that was entered.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/services/signal/Signals.h"

namespace engine::ui {
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine::ui

namespace Talvoric::Scene {

namespace SceneNames {
inline const std::string Garage = "GarageScene";
inline const std::string Game = "GameScene";
inline const std::string Race = "RaceScene";
inline const std::string Task = "TaskScene";
inline const std::string Paint = "PaintScene";
}  // namespace SceneNames

class SceneLoadManager : public engine::Component {
public:
    using GameFlowState = Service::Signal::GameFlowState;

    static inline engine::Ref<SceneLoadManager> Instance;

    std::string firstScene = SceneNames::Garage;
    // Instantiated once, unless `loadingCanvas` is set. Its texts have "Percent" and "Tip" in their names.
    engine::Template loadingUIPrefab;
    engine::Ref<engine::Object> loadingUIParent;
    engine::Ref<engine::ui::CanvasGroup> loadingCanvas;
    engine::Ref<engine::ui::Slider> loadingSlider;
    engine::Ref<engine::ui::Text> percentText;
    engine::Ref<engine::ui::Text> tipText;
    float tipChangeSeconds = 5;
    std::vector<std::string> tips{"Tip: Tap and hold for smoother throttle.",
                                  "Tip: Counter-steer early to keep the drift.",
                                  "Tip: Use short brake taps to rotate faster."};
    float smoothFillSeconds = 0.25f;
    float preActivateDelay = 0.05f;  // seconds
    bool blockWhenLoading = true;    // drop requests that come during a load
    bool enableBackStack = true;

    void GoToGarage() { GoToByName(SceneNames::Garage); }
    void GoToGame() { GoToByName(SceneNames::Game); }
    void GoToPaint() { GoToByName(SceneNames::Paint); }
    void GoToByName(const std::string& sceneName);
    // One step only: going back is not itself remembered.
    void Back();
    // From the request until the overlay has faded.
    bool IsLoading() const { return _isLoading; }

    static GameFlowState MapSceneToFlow(const std::string& sceneName);

    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine Boot();
    engine::Routine GoTo(std::string sceneName, bool trackHistory, engine::Action onLoaded = {});
    engine::Routine LoadScene(std::string sceneName);
    engine::Routine FillProgress();
    engine::Routine CoPublishFlowAndCarRefresh(GameFlowState previous, GameFlowState current, std::string sceneName);
    engine::Routine FadeOutLoadingUI();
    engine::Routine RotateTips();

    void EnsurePersistentLoadingUI();
    void ShowLoadingUI();
    void SetLoadingUIVisible(bool visible);
    void UpdateProgressUI(float t01);

    GameFlowState _flow = GameFlowState::Unknown;
    engine::RoutineHandle _tipRoutine;
    bool _isLoading = false;
    std::string _previousScene;
};

}  // namespace Talvoric::Scene
