/*
 * Shows one view at a time together with its camera pose, and stops time and sound while at least
 * one pause is held.
 */
#include "game/classic/menu/shell/MainGameManager.h"

#include "engine/core/Time.h"
#include "game/classic/core/settings/SettingManager.h"
#include "game/classic/core/widgets/InfoPanel.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/menu/shell/MainMenuCameraManager.h"

using namespace engine;

void MainGameManager::OnCreate() {
    garage->SetActive(true);
    Instance = this;
}

void MainGameManager::Show(View view) const {
    // The view's number is the pose's index: Garage 0, Special 1, WareHouse 2.
    MainMenuCameraManager::Instance->SetCameraPoseMenu(static_cast<int>(view));
    garage->SetActive(view == View::Garage);
    special->SetActive(view == View::Special);
    wareHouse->SetActive(view == View::WareHouse);
}

void MainGameManager::MenuPause(bool active) {
    // Only the first pause saves the scale, and never a 0, or the last resume would leave time
    // stopped.
    if (active && pauseCount == 0 && Time::Scale() != 0) lastTimeScale = Time::Scale();
    pauseCount = std::max(pauseCount + (active ? 1 : -1), 0);
    // After two pauses the first resume brings the count to 1 and stops here; the second restores
    // the scale.
    if (!active && pauseCount > 0) return;
    Time::SetScale(active ? 0 : lastTimeScale);
    if (SettingManager::Instance) SettingManager::Mute(active);
}

void MainGameManager::OnAppPause(bool paused) {
    const Ref<InfoPanel> dialog = InfoPanel::Instance;
    // Losing focus and being paused may both be reported; the second finds the scale at 0 and
    // opens nothing. A dialog already open is not replaced.
    if (!paused || Time::Scale() == 0 || !dialog || !dialog->thisPanel || dialog->thisPanel->Active()) return;
    MenuPause(true);
    dialog->OpenInfo(
        "GAME_PAUSED_TITLE", "GAME_PAUSED_DES", [this] { MenuPause(false); }, "CONTINUE");
}
