/*
 * Switches panels and stores a single closure that undoes the last step. The opening functions
 * change what is visible and then hand their way back to SetBackButton; Escape and a click outside
 * the settings run it through BackButtonClick. A way back may itself open a screen and so store
 * the next closure, which is how nested screens unwind. The scene starters save the game type
 * before they ask for the scene.
 */
#include "game/classic/menu/shell/MenuUIManager.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/classic/core/loading/SceneLoad.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/settings/PostProgressManager.h"
#include "game/classic/core/widgets/ClickOutsideToClose.h"
#include "game/classic/core/widgets/InfoPanel.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/menu/shell/MainMenuCameraManager.h"
#include "game/missions/career/CareerSetting.h"

using namespace engine;

namespace {

// The save comes first, so the record under this key already holds the new game type when the next
// scene comes up.
void StartGameScene(GameManger::GameType gameType, int sceneIndex) {
    Data::SaveData(CareerSetting::CurrentCareerData{gameType}, CareerSetting::CurrentCareerData::Key);
    SceneLoad::Instance->LoadScene(sceneIndex);
}

}  // namespace

void MenuUIManager::OnCreate() {
    Instance = this;
    MatchCanvas();
    if (!settingPanel) return;
    ClickOutsideToClose::AddTo(settingPanel->object(), [this] { OnClickOutsideSettings(); }).childrenAreContent = true;
}

void MenuUIManager::OnStart() {
    // The stored wish works once: it is reset before the panel opens, so the next visit starts on
    // the base panel. Any value other than these two opens nothing.
    const std::string wanted = Prefs::GetString(CareerSetting::AutoOpenMenuPanelKey, "None");
    if (wanted != "Career" && wanted != "Special") return;
    Prefs::SetString(CareerSetting::AutoOpenMenuPanelKey, "None");
    OpenOverBase(wanted == "Career" ? careerSelect : specialSelect);
}

void MenuUIManager::OnUpdate() {
    MatchCanvas();
    if (Input::IsKeyDown(Key::Escape)) OnEscape();
}

// The width is kept at 4:3 and the height at 16:9.
void MenuUIManager::MatchCanvas() const {
    constexpr float NarrowAspect = 1.333333f, AspectRange = 0.444445f;
    // At 16:10 the aspect of 1.6 gives (1.6 - 1.333333) / 0.444445, about 0.6, a blend that leans
    // to the height. Screens beyond either end are clamped to 0 or 1.
    canvasScaler->matchWidthOrHeight = Clamp01((Screen::Size().x / Screen::Size().y - NarrowAspect) / AspectRange);
}

// The back key goes back whenever there is a way back, also under a dialog; only at home does it ask to quit.
void MenuUIManager::OnEscape() const {
    if (backButtonObj && backButtonObj->Active()) return BackButtonClick();
    const Ref<InfoPanel> dialog = InfoPanel::Instance;
    if (!dialog || !dialog->thisPanel || dialog->IsOpen()) return;
    dialog->OpenInfo("QUIT_TITLE", "QUIT_DES", App::RequestQuit, "YES", "NO");
}

void MenuUIManager::OnClickOutsideSettings() const {
    if (!settingPanel->Active()) return;
    // Preferred over closing directly, because it hides the back button as well.
    if (backButtonObj && backButtonObj->Active()) return BackButtonClick();
    SettingPanelClose();
}

// Builds the action without running it. The reference is captured by value, so the action can be
// stored and run long after the caller has returned.
Action MenuUIManager::ReturnToBase(const Ref<PanelOpen>& from) const {
    return [this, from] {
        from->SetActive(false);
        basePanel->SetActive(true);
    };
}

void MenuUIManager::OpenOverBase(const Ref<PanelOpen>& panel) {
    panel->SetActive(true);
    basePanel->SetActive(false);
    SetBackButton(ReturnToBase(panel));
}

void MenuUIManager::OpenOverModes(const Ref<PanelOpen>& panel) {
    modSelect->SetActive(false);
    panel->SetActive(true);
    // Going back takes two steps: the first reopens the mode selection, which stores its own
    // return to the base panel for the second.
    SetBackButton([this, panel] {
        panel->SetActive(false);
        ModeSelectButtonClick();
    });
}

void MenuUIManager::TaskButtonClick() {
    // OpenOverBase hides just the base panel, so other open panels have to be closed here first.
    SetAllPanelClose();
    OpenOverBase(taskPanel);
}

void MenuUIManager::CarCustomizeButtonClick() {
    OpenOverBase(customizePanel);
    // Replaces the plain return that OpenOverBase has just stored, adding the camera's move back
    // to the whole car.
    SetBackButton([this, leave = ReturnToBase(customizePanel)] {
        leave();
        SetCameraPose(MainMenuCameraManager::WholeCarPose);
    });
}

void MenuUIManager::SettingPanelOpen() {
    SetAllPanelClose();
    settingPanel->SetActive(true);
    // SettingPanelClose is what turns the blur off again, so the back action goes through it
    // rather than through a bare ReturnToBase.
    PostProgressManager::Instance->UIBlur(true);
    SetBackButton([this] { SettingPanelClose(); });
}

void MenuUIManager::SettingPanelClose() const {
    ReturnToBase(settingPanel)();
    PostProgressManager::Instance->UIBlur(false);
}

void MenuUIManager::CityMap() const {
    StartGameScene(GameManger::GameType::Free, SceneLoad::GameScene);
}

void MenuUIManager::DriftTrack() const {
    StartGameScene(GameManger::GameType::Free, SceneLoad::DriftTrack);
}

void MenuUIManager::RacingTrack() const {
    StartGameScene(GameManger::GameType::Free, SceneLoad::RacingTrack);
}

void MenuUIManager::SpecialTask() const {
    StartGameScene(GameManger::GameType::Special, SceneLoad::Hangar);
}

void MenuUIManager::SetBackButton(Action action) {
    if (backButtonObj) backButtonObj->SetActive(true);
    backButtonAction = std::move(action);
}

void MenuUIManager::BackButtonClick() const {
    // Hidden before the action runs: a nested screen's action calls SetBackButton, which shows the
    // button again for the screen below. Hiding it afterwards would undo that.
    if (backButtonObj) backButtonObj->SetActive(false);
    // A copy, since the action may replace itself.
    if (const Action action = backButtonAction) action();
}

void MenuUIManager::SetAllPanelClose() const {
    for (const auto& panel : {customizePanel, basePanel, storePanel, inventoryPanel, taskPanel, settingPanel, modSelect,
                              careerSelect, mapSelectPanel}) {
        if (panel) panel->SetActive(false);
    }
}

void MenuUIManager::SetCameraPose(int cameraPose) const {
    MainMenuCameraManager::Instance->SetCameraPoseCar(cameraPose);
}

void MenuUIManager::AllUIHide(bool active) const {
    // The flag is inverted: true hides the interface.
    AllUI->SetActive(!active);
}
