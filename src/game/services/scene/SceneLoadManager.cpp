/*
 * Changes scenes behind a loading overlay that outlives them. Boot, GoToByName and Back all lead
 * to GoTo, which checks the request, shows the overlay, waits for LoadScene and fades the overlay
 * out. LoadScene holds the new scene back until the bar is full, then starts a separate routine
 * that publishes the change. These routines run over many frames and share _isLoading,
 * _previousScene and _flow.
 */
#include "game/services/scene/SceneLoadManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/storage/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceManager.h"
#include "game/services/scene/GameStateMachine.h"
#include "game/services/signal/SignalBus.h"

using namespace engine;
using namespace Talvoric::Service::Signal;

namespace Talvoric::Scene {
namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float ShortestFillSeconds = 0.01f;

void RequestGarageState() {
    if (GameStateMachine::Instance) GameStateMachine::Instance->RequestState(GameState::Garage);
}

}  // namespace

GameFlowState SceneLoadManager::MapSceneToFlow(const std::string& sceneName) {
    if (sceneName == SceneNames::Garage) return GameFlowState::Garage;
    if (sceneName == SceneNames::Game) return GameFlowState::Game;
    if (sceneName == SceneNames::Race) return GameFlowState::Race;
    if (sceneName == SceneNames::Task) return GameFlowState::Task;
    if (sceneName == SceneNames::Paint) return GameFlowState::Paint;
    return GameFlowState::Unknown;
}

void SceneLoadManager::OnCreate() {
    if (Instance) {
        object().Destroy();
        // Leaves before the duplicate is kept across scenes or builds a second overlay.
        return;
    }
    Instance = this;
    object().KeepAcrossScenes();
    EnsurePersistentLoadingUI();
}

void SceneLoadManager::OnStart() {
    // Keeps a duplicate from running Boot again.
    if (Instance == this) Start(Boot());
}

void SceneLoadManager::GoToByName(const std::string& sceneName) {
    Start(GoTo(sceneName, true));
}

void SceneLoadManager::Back() {
    // Passes false so that going back is not recorded. After A to B, Back loads A and
    // _previousScene is still A, so a second Back ends at GoTo's active-scene check.
    if (enableBackStack) Start(GoTo(_previousScene, false));
}

Routine SceneLoadManager::Boot() {
    ShowLoadingUI();
    // If firstScene is already active, GoTo returns at once without running the callback, and the
    // fade below takes the overlay away.
    co_await GoTo(firstScene, false, RequestGarageState);
    // A request that loaded something has faded the overlay itself.
    if (loadingCanvas && loadingCanvas->alpha > 0 && !_isLoading) co_await FadeOutLoadingUI();
}

// Takes the name by value, because the routine outlives the call that started it.
Routine SceneLoadManager::GoTo(std::string sceneName, bool trackHistory, Action onLoaded) {
    if (sceneName.empty() || (blockWhenLoading && _isLoading) || sceneName == Scenes::ActiveName()) co_return;
    if (!Scenes::CanLoad(sceneName)) {
        Log::Error("[SceneLoadManager] Scene cannot be loaded: {}", sceneName);
        // Hides the overlay Boot may have shown, but leaves it up when another load is using it.
        if (!_isLoading) SetLoadingUIVisible(false);
        co_return;
    }

    _isLoading = true;
    // Read before loading starts, while the scene being left is still the active one.
    if (enableBackStack && trackHistory) _previousScene = Scenes::ActiveName();
    ShowLoadingUI();
    co_await LoadScene(sceneName);
    if (sceneName == SceneNames::Garage) RequestGarageState();
    if (onLoaded) onLoaded();
    co_await FadeOutLoadingUI();
    _isLoading = false;
}

Routine SceneLoadManager::LoadScene(std::string sceneName) {
    const std::shared_ptr<SceneChange> change = Scenes::Load(sceneName);
    // The engine lets go of a change when a later request takes its place.
    const auto abandoned = [&change] { return change.use_count() == 1 && !change->done; };
    // Keeps the loaded scene from appearing before the bar has filled and the extra delay has
    // passed.
    change->allowActivation = false;
    while (change->progress < SceneChange::ReadyProgress && !abandoned()) {
        UpdateProgressUI(change->progress);
        co_await NextFrame();
    }
    co_await FillProgress();
    if (preActivateDelay > 0) co_await Seconds(preActivateDelay);
    change->allowActivation = true;
    while (!change->done) {
        // An abandoned change never becomes done, so without this the loop would wait forever.
        if (abandoned()) co_return;
        co_await NextFrame();
    }
    co_await NextFrame();

    const GameFlowState previous = std::exchange(_flow, MapSceneToFlow(sceneName));
    // Started rather than awaited, so the fade need not wait for the frames this routine skips.
    Start(CoPublishFlowAndCarRefresh(previous, _flow, sceneName));
}

Routine SceneLoadManager::FillProgress() {
    // Continues from where the bar stands: from 0.4, halfway through, it shows 0.7, or 70%.
    const float start = loadingSlider ? loadingSlider->Value() : 0;
    for (float t = 0; t < 1;) {
        t += Time::Delta() / std::max(smoothFillSeconds, ShortestFillSeconds);
        UpdateProgressUI(Lerp(start, 1, t));
        co_await NextFrame();
    }
}

// Two frames let the new scene's cars spawn and subscribe.
Routine SceneLoadManager::CoPublishFlowAndCarRefresh(GameFlowState previous, GameFlowState current,
                                                     std::string sceneName) {
    co_await NextFrame();
    co_await NextFrame();
    ISignalBus& bus = *Service::ServiceManager::Get<ISignalBus>();
    bus.Publish(GameFlowStateChangedSignal{previous, current, sceneName});
    bus.Publish(CarRefreshRequestedSignal{current, {}, "scene-loaded"});
}

Routine SceneLoadManager::FadeOutLoadingUI() {
    // The canvas is tested again each frame, as it may be destroyed while the routine waits.
    for (float t = 0; t < 1 && loadingCanvas;) {
        t += Time::Delta() / FadeSeconds;
        // The last step usually overshoots 1, and the clamp keeps alpha from going negative.
        loadingCanvas->alpha = 1 - Clamp01(t);
        co_await NextFrame();
    }
    SetLoadingUIVisible(false);
}

Routine SceneLoadManager::RotateTips() {
    // Ends at once without a label or tips, so the random pick never sees an empty list.
    while (tipText && !tips.empty()) {
        tipText->SetText(Random::Stream().Pick(tips));
        co_await Seconds(tipChangeSeconds);
    }
}

void SceneLoadManager::EnsurePersistentLoadingUI() {
    // Makes repeated calls harmless. With no prefab the canvas stays unset, and the methods that
    // use it check for that.
    if (loadingCanvas) return;
    if (!loadingUIParent) loadingUIParent = object();
    if (!loadingUIPrefab) return;

    Object& overlay = Instantiate(loadingUIPrefab, *loadingUIParent);
    overlay.KeepAcrossScenes();
    loadingCanvas = overlay.GetInChildren<ui::CanvasGroup>(Inactive::Include);
    loadingSlider = overlay.GetInChildren<ui::Slider>(Inactive::Include);
    for (const Ref<ui::Text>& text : overlay.GetAllInChildren<ui::Text>(Inactive::Include)) {
        // Labels are told apart by object name. One containing both words counts as the
        // percentage, and the last match wins.
        if (Contains(text->object().Name(), "Percent")) {
            percentText = text;
        } else if (Contains(text->object().Name(), "Tip")) {
            tipText = text;
        }
    }
}

void SceneLoadManager::ShowLoadingUI() {
    EnsurePersistentLoadingUI();
    SetLoadingUIVisible(true);
    UpdateProgressUI(0);
    // One rotation at a time: Boot and GoTo both show the overlay in a row.
    if (!_tipRoutine) _tipRoutine = Start(RotateTips());
}

void SceneLoadManager::SetLoadingUIVisible(bool visible) {
    // Comes before the canvas check, so the tips stop even when there is no canvas.
    if (!visible) _tipRoutine.Stop();
    if (!loadingCanvas) return;
    loadingCanvas->alpha = visible ? 1 : 0;
    // While visible the overlay catches clicks meant for the scene beneath; hidden, it lets them
    // through.
    loadingCanvas->blocksRaycasts = loadingCanvas->interactable = visible;
}

void SceneLoadManager::UpdateProgressUI(float t01) {
    if (loadingSlider) loadingSlider->SetValue(t01);
    // Rounded to a whole number: 0.456 shows as 46%.
    if (percentText) percentText->SetText(std::to_string(RoundToInt(t01 * 100)) + "%");
}

}  // namespace Talvoric::Scene
