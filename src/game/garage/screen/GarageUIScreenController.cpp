/*
 * Decides which garage screen is open and shows its panels, state root and camera root. Tab
 * buttons lead to SetState, which swaps a tab for its default sub-tab, chooses a view from the
 * bindings, applies it and only then notifies, so listeners find the new screen in place. The
 * bindings in buttons serve clicks, panels and views alike, and OnCreate gathers from them the
 * roots that ShowView hides.
 */
#include "game/garage/screen/GarageUIScreenController.h"

#include "engine/core/OrderedMap.h"
#include "game/garage/GarageHelpers.h"
#include "game/garage/camera/GarageOrbitCamera.h"
#include "game/garage/screen/GarageStateListeners.h"
#include "game/services/scene/SceneLoadManager.h"

using namespace engine;
using namespace garage;

Ref<GarageUIScreenController> GarageUIScreenController::Instance() {
    // Inactive objects are searched too, so a caller can get the controller before its OnCreate
    // has run.
    if (!_instance) _instance = FindInScene<GarageUIScreenController>(Inactive::Include);
    return _instance;
}

void GarageUIScreenController::OnCreate() {
    // Instance may already have found this very controller, so only a different one makes this a
    // duplicate.
    if (_instance && _instance != this) {
        object().Destroy();
        return;
    }
    _instance = this;
    for (const GarageUIScreenBinding& binding : buttons) {
        if (!binding.button) continue;
        // The target state is copied into the handler, so a later click does not depend on the
        // binding.
        AddClick(binding.button, this, [this, state = binding.targetState] { SetState(state); });
        // Tabs may share a root, which is then listed once.
        if (binding.stateRoot) AddOnce(_allStateRoots, binding.stateRoot);
        if (binding.cameraRoot) AddOnce(_allCameraRoots, binding.cameraRoot);
    }
    AddClick(mainButton, this, &GarageUIScreenController::ResetToHome);
    AddClick(playButton, this, &GarageUIScreenController::OnPlayClicked);
    AddClick(addMoneyButton, this, [this] { SetCustomState(GarageUIState::Money, 0); });
    AddClick(addCoinButton, this, [this] { SetCustomState(GarageUIState::Coin, 0); });
    AddClick(ChampaignButton_1, this, [this] { SetCustomState(GarageUIState::ForYou, 0); });
    AddClick(ChampaignButton_2, this, [this] { SetCustomState(GarageUIState::Special, 1); });
}

void GarageUIScreenController::SetState(GarageUIState next) {
    // Compares the state as requested. If A defaults to B and B is open, a request for B stops
    // here, while one for A runs the whole update again and stays on B.
    if (next == current) return;
    const GarageUIState previous = std::exchange(current, defaultSub.contains(next) ? defaultSub.at(next) : next);
    // Must follow the change of current, which the choice of view and panels reads.
    const View view = ChooseView();
    ApplyMainButtonAndTheme();
    ShowPanels();
    ShowView(view);
    NotifyDesignListeners(current, next);
    Log::Info("[GarageUIState] {} -> {} (requested: {})", EnumName(previous), EnumName(current), EnumName(next));
}

void GarageUIScreenController::SetCustomState(GarageUIState state, int value) {
    // Going through Home and Store means that a state already open, such as Money, is entered
    // afresh instead of being ignored by SetState. Listeners are notified of each change on the
    // way.
    SetState(GarageUIState::Home);
    SetState(GarageUIState::Store);
    SetState(state);
    // Sent after the target screen is shown, since a list listener hears it only while enabled. A
    // negative value presses no entry.
    if (value >= 0) Publish(GarageUISubIndexRequestedSignal{state, value});
}

void GarageUIScreenController::ResetToHome() {
    SetState(GarageUIState::Home);
    // SetState returns early when Home is already open, so the button is hidden here as well.
    SetShown(mainButton, false);
}

void GarageUIScreenController::OnPlayClicked() {
    Talvoric::Scene::SceneLoadManager::Instance->GoToGame();
}

bool GarageUIScreenController::IsSelected(const GarageUIScreenBinding& binding) const {
    // Away from Home, a root panel's binding is selected by any tab of its section; other bindings
    // need an exact match.
    if (current != GarageUIState::Home && binding.isRootPanel)
        return SectionOf(binding.targetState) == SectionOf(current);
    return binding.targetState == current;
}

// The tab's own roots come before its section's.
GarageUIScreenController::View GarageUIScreenController::ChooseView() const {
    View exact, section;
    for (const GarageUIScreenBinding& binding : buttons) {
        // IsSelected accepts every root binding of the section, so this keeps only the one whose
        // target is the section itself.
        if (!IsSelected(binding) || (binding.isRootPanel && binding.targetState != SectionOf(current))) continue;
        View& match = binding.isRootPanel ? section : exact;
        // If several bindings match, the last one decides the lock, but a binding without a root
        // does not erase an earlier root.
        match.lockOrbitInput = binding.lockOrbitInput;
        if (binding.stateRoot) match.stateRoot = binding.stateRoot;
        if (binding.cameraRoot) match.cameraRoot = binding.cameraRoot;
    }
    // A tab with a state root but no camera root keeps its own state root and borrows the
    // section's camera.
    if (!exact.stateRoot) exact.stateRoot = section.stateRoot;
    if (!exact.cameraRoot) exact.cameraRoot = section.cameraRoot;
    // The lock goes with the camera: when the section's camera is used, its setting replaces the
    // tab's.
    if (section.cameraRoot && exact.cameraRoot == section.cameraRoot) exact.lockOrbitInput = section.lockOrbitInput;
    return exact;
}

void GarageUIScreenController::ApplyMainButtonAndTheme() {
    if (!mainButton) return;
    const bool away = current != GarageUIState::Home;
    SetShown(mainButton, away);
    SetShown(categoryNameText, away);
    SetShown(mainButtonNameText, away);
    SetText(categoryNameText, EnumName(current));
    if (!away || !theme) return;

    const Color color = theme->whiteDefaultColor;
    Tint(mainButton->targetGraphic, color);
    Tint(categoryNameText, color);
    Tint(mainButtonNameText, color);
    for (const auto& graphic : tintGraphics) Tint(graphic, color);
    for (const auto& text : tintTexts) Tint(text, color);
}

void GarageUIScreenController::ShowPanels() {
    OrderedMap<Ref<Object>, bool> visibility;
    for (const GarageUIScreenBinding& binding : buttons) {
        // One selected binding is enough to show a panel. If two tabs list the same panel and only
        // the first is selected, true and false combine to true, whereas setting visibility inside
        // this loop would let the second hide it.
        for (const Ref<Object>& panel : binding.panel) visibility[panel] |= IsSelected(binding);
    }
    for (const auto& [panel, shown] : visibility) SetShown(panel, shown);
}

void GarageUIScreenController::ShowView(const View& view) {
    // Everything is hidden first, so a view without a state root leaves none of these roots shown.
    SetShown(_allStateRoots, false);
    _activeStateRoot = view.stateRoot;
    SetShown(_activeStateRoot, true);
    // Without a camera root the previous camera and its input lock stay as they are.
    if (!view.cameraRoot) return;

    SetShown(_allCameraRoots, false);
    _activeCameraRoot = view.cameraRoot;
    SetShown(_activeCameraRoot, true);
    if (const auto orbit = garageOrbitCamera.As<GarageOrbitCamera>()) orbit->SetInputLocked(view.lockOrbitInput);
}

void GarageUIScreenController::NotifyDesignListeners(GarageUIState now, GarageUIState requested) {
    Publish(GarageUIStateChangedSignal{now, requested});
    for (const GarageUIScreenBinding& binding : buttons) {
        if (!binding.button) continue;
        // Reaches a listener on the button without needing a subscription. One that also
        // subscribes to the signal draws itself twice, with the same result.
        if (const auto listener = binding.button->Get<IGarageUIStateListener>()) {
            listener->OnGarageUIStateChanged(now, requested);
        }
    }
}
