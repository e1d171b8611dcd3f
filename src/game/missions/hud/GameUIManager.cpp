/*
 * Drives the HUD's panels as one flow in which the back button, Escape and outside clicks lead to
 * the same closing steps. The pause, mission and map panels pause the game and store their closing
 * step as the back action; closing them resumes the game and clears that action. Messages shown
 * through InfoPanel pause too, and their callbacks lift it. Groups of controls are switched to
 * suit walking, a car or another vehicle.
 */
#include "game/missions/hud/GameUIManager.h"

#include "engine/core/App.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/classic/core/loading/SceneLoad.h"
#include "game/classic/core/settings/PostProgressManager.h"
#include "game/classic/core/widgets/ClickOutsideToClose.h"
#include "game/classic/core/widgets/InfoPanel.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/missions/GameManger.h"
#include "game/missions/hud/MiniMapUI.h"
#include "game/missions/hud/TaskManagerUI.h"
#include "game/missions/tasks/TaskManager.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "game/vehicle/machine/MachineController.h"
#include "game/vehicle/machine/MachineRot.h"
#include "game/vehicle/walking/GameModeManager.h"

using namespace engine;

namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const std::vector<Ref<Object>>& group, bool shown) {
    for (const auto& object : group) Show(object, shown);
}

bool IsOpen(const Ref<PanelOpen>& panel) {
    return panel && panel->Active();
}

void Unpause() {
    GameManger::PauseIfPresent(false);
}

// Pauses for the information panel, when there is one and it is free.
bool PauseForInfo() {
    // A pause without a free panel would have no button to lift it, so nothing is paused then.
    if (!InfoPanel::Instance || IsOpen(InfoPanel::Instance->thisPanel)) return false;
    GameManger::PauseIfPresent(true);
    return true;
}

void PauseWhileAway() {
    if (PauseForInfo()) InfoPanel::Instance->OpenInfo("GAME_PAUSED_TITLE", "GAME_PAUSED_DES", Unpause, "CONTINUE");
}

}  // namespace

void GameUIManager::OnCreate() {
    Instance = this;
    Show(taskRestartButton, false);
    TaskManager::OnTaskStart.Subscribe(this, [this](Task&) { Show(taskRestartButton, true); });
    // The restart button is shown from a task's start until one of these three events.
    for (auto* end : {&TaskManager::OnTaskCompleted, &TaskManager::OnTaskFailed, &TaskManager::OnTaskSucces}) {
        end->Subscribe(this, [this](Task&) { Show(taskRestartButton, false); });
    }
    CloseOnOutsideClicks();
}

void GameUIManager::CloseOnOutsideClicks() {
    const auto closeBy = [this](Object& backdrop, Ref<PanelOpen> panel, Step close) {
        const auto closeIfOpen = [this, panel, close] {
            // The check matters because CloseSettingButton opens the pause panel: a click that
            // arrives with the settings shut must not bring it up.
            if (IsOpen(panel)) (this->*close)();
        };
        ClickOutsideToClose::AddTo(backdrop, closeIfOpen).childrenAreContent = true;
    };
    if (settingPanel) closeBy(settingPanel->object(), settingPanel, &GameUIManager::CloseSettingButton);
    if (!pausePanel) return;
    if (const auto background = pausePanel->object().Find("Background")) {
        closeBy(*background, pausePanel, &GameUIManager::ContinueButton);
    } else {
        Log::Warning("[GameUIManager] PausePanel/Background bulunamadı, boşluğa tıklayınca kapanma devre dışı.");
    }
}

void GameUIManager::OnDestroy() {
    // A pause set here must not outlast this HUD, for instance when MainMenuButton leaves from the
    // pause panel.
    Unpause();
}

void GameUIManager::SetBackButton(Action action) {
    if (backButtonObj) backButtonObj->SetActive(true);
    backButtonAction = std::move(action);
}

void GameUIManager::BackGoesTo(Step step) {
    SetBackButton([this, step] { (this->*step)(); });
}

void GameUIManager::ClearBackButton() {
    if (backButtonObj) backButtonObj->SetActive(false);
    backButtonAction = nullptr;
}

void GameUIManager::BackButtonClick() {
    // Hidden before the action runs, so a step that sets a new action shows it again: from the
    // settings, CloseSettingButton leaves the button visible with ContinueButton behind it.
    if (backButtonObj) backButtonObj->SetActive(false);
    // A copy, as the action may replace itself.
    if (const Action action = backButtonAction) action();
}

void GameUIManager::Suspend(bool suspended) const {
    basePanel->SetActive(!suspended);
    missionBasePanel->SetActive(!suspended);
    if (PostProgressManager::Instance) PostProgressManager::Instance->UIBlur(suspended);
    GameManger::PauseIfPresent(suspended);
}

void GameUIManager::PausePanel() {
    pausePanel->SetActive(true);
    Suspend(true);
    BackGoesTo(&GameUIManager::ContinueButton);
}

void GameUIManager::ContinueButton() {
    pausePanel->SetActive(false);
    Suspend(false);
    ClearBackButton();
}

void GameUIManager::SettingButton() {
    // No Suspend here: the pause panel has already suspended the game, and closing the settings
    // returns to it still paused.
    pausePanel->SetActive(false);
    settingPanel->SetActive(true);
    BackGoesTo(&GameUIManager::CloseSettingButton);
}

void GameUIManager::CloseSettingButton() {
    settingPanel->SetActive(false);
    pausePanel->SetActive(true);
    BackGoesTo(&GameUIManager::ContinueButton);
}

void GameUIManager::MissionPanel() {
    if (IsOpen(taskPanel)) return;
    taskPanel->SetActive(true);
    Suspend(true);
    Show(missionBackButton, true);
    BackGoesTo(&GameUIManager::CloseMissionPanel);
}

void GameUIManager::CloseMissionPanel() {
    taskPanel->SetActive(false);
    Suspend(false);
    Show(missionBackButton, false);
    ClearBackButton();
}

void GameUIManager::MapButton() {
    mapUI->MapButton();
    // The map pauses without Suspend, so missionBasePanel and the blur stay as they are;
    // MapButtonClose undoes just these steps.
    basePanel->SetActive(false);
    GameManger::PauseIfPresent(true);
    BackGoesTo(&GameUIManager::LeaveMap);
}

void GameUIManager::LeaveMap() {
    mapUI->CloseMap();
    MapButtonClose();
}

// Restores the HUD without touching mapUI; LeaveMap closes the map as well.
void GameUIManager::MapButtonClose() {
    Unpause();
    basePanel->SetActive(true);
    ClearBackButton();
}

void GameUIManager::Toggle(Object& panel, Step again) {
    panel.SetActive(!panel.IsActiveSelf());
    if (panel.IsActiveSelf()) {
        // The step that toggled the panel open is expected as again, so going back toggles it
        // shut.
        BackGoesTo(again);
    } else {
        ClearBackButton();
    }
}

void GameUIManager::RestartCurrentTask() {
    // Without a current task the pause panel stays as it is, since ContinueButton is not reached.
    if (!TaskManager::Instance || !TaskManager::Instance->currentTask) return;
    TaskManager::Instance->TaskResart();
    ContinueButton();
}

void GameUIManager::ReStartCar() const {
    SceneCarLoader::Instance->ReStartCar();
}

void GameUIManager::ChangeCamera() const {
    CameraManager::Instance->ChangeCamera();
}

void GameUIManager::MainMenuButton() const {
    SceneLoad::Instance->LoadScene(SceneLoad::MainMenu);
}

void GameUIManager::ExitCarButton() const {
    GameModeManager::Instance->ExitVehicle();
}

void GameUIManager::OnUpdate() {
    if (Input::IsKeyDown(Key::Escape)) OnEscape();
}

void GameUIManager::OnEscape() {
    // One press undoes one layer, the first that is open in this order. From the settings, the
    // first Escape goes to the pause panel, the second to the game and the third asks about
    // quitting. With only an information panel open, PauseForInfo refuses and the key does nothing
    // here.
    const Ref<TaskManagerUI> events = TaskManagerUI::Instance;
    if (events && IsOpen(events->taskComfirmPanel)) return events->TaskCancelButton();
    if (IsOpen(settingPanel)) return CloseSettingButton();
    if (IsOpen(pausePanel)) return ContinueButton();
    if (IsOpen(taskPanel)) return CloseMissionPanel();
    if (mapUI && mapUI->mapParent->IsActiveSelf()) return LeaveMap();
    if (musicPanel && musicPanel->IsActiveSelf()) return MusicButton();
    if (PauseForInfo()) InfoPanel::Instance->OpenInfo("QUIT_TITLE", "QUIT_DES", App::RequestQuit, "YES", "NO", Unpause);
}

void GameUIManager::OnAppFocus(bool focused) {
    // If one switch away reports both lost focus and a pause, the second finds the information
    // panel open and adds nothing.
    if (!focused) PauseWhileAway();
}

void GameUIManager::OnAppPause(bool paused) {
    if (paused) PauseWhileAway();
}

void GameUIManager::SwitchUIMode(UIMode mode) const {
    // A control may belong to several groups.
    for (const auto* group : {&carUIElements, &vehicleUIElements, &fpsUIElements}) Show(*group, false);
    const bool onFoot = mode == UIMode::FPS;
    // A mode other than FPS and Car gets vehicleUIElements.
    Show(onFoot ? fpsUIElements : mode == UIMode::Car ? carUIElements : vehicleUIElements, true);
    if (joystick1) joystick1->SetAnchoredPosition(onFoot ? joystick1FPSPosition : joystick1VehiclePosition);
    if (joystick2) joystick2->SetAnchoredPosition(onFoot ? joystick2FPSPosition : joystick2VehiclePosition);
    // On foot joystick1 is on and joystick2 off whatever the groups did, so these lines must come
    // after the groups are shown.
    if (onFoot && joystick1) joystick1->object().SetActive(true);
    if (onFoot && joystick2) joystick2->object().SetActive(false);
}

void GameUIManager::UpdateJoysticksForMachine(const Ref<MachineController>& mc) const {
    // A stick is shown when at least one stage takes its input from it; null stages are passed
    // over, and without a machine both sticks are hidden.
    const auto isRead = [&mc](JoystickSource source) {
        return mc &&
               FindIf(mc->machineRots, [=](const auto& stage) { return stage && stage->joystickSource == source; });
    };
    if (joystick1) joystick1->object().SetActive(isRead(JoystickSource::Joystick1));
    if (joystick2) joystick2->object().SetActive(isRead(JoystickSource::Joystick2));
}
