// The shell of a game scene's HUD: its panels and their one back button, the pause, and the controls of each mode.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

class MachineController;
class MiniMapUI;
class ScoreUI;

class GameUIManager : public engine::Component {
public:
    enum class UIMode { FPS, Car, Vehicle };

    static inline engine::Ref<GameUIManager> Instance;

    std::vector<engine::Ref<engine::Object>> carUIElements, vehicleUIElements, fpsUIElements;
    engine::Ref<engine::ui::RectTransform> joystick1, joystick2;
    engine::Vec2 joystick1FPSPosition, joystick1VehiclePosition, joystick2FPSPosition, joystick2VehiclePosition;
    engine::Ref<ScoreUI> scoreUI;
    engine::Ref<PanelOpen> pausePanel, settingPanel, basePanel;
    engine::Ref<PanelOpen> taskPanel;  // the list of missions
    engine::Ref<engine::Object> taskRestartButton;
    engine::Ref<engine::ui::RectTransform> exitCarButtonRect, trailerConnectButtonRect;
    engine::Ref<engine::Object> advancedPanel, musicPanel;
    engine::Ref<PanelOpen> missionBasePanel;
    engine::Ref<engine::Object> missionBackButton;
    engine::Ref<MiniMapUI> mapUI;
    engine::Ref<PanelOpen> backButtonObj;
    engine::Action backButtonAction;

    void PausePanel();
    void ContinueButton();
    void SettingButton();
    void CloseSettingButton();
    void MissionPanel();
    void CloseMissionPanel();
    void MapButton();
    void MapButtonClose();
    void MusicButton() { Toggle(*musicPanel, &GameUIManager::MusicButton); }
    void AdvancedPanelButton() { Toggle(*advancedPanel, &GameUIManager::AdvancedPanelButton); }
    void SetBackButton(engine::Action action);
    void BackButtonClick();

    void RestartCurrentTask();
    void ReStartCar() const;
    void ChangeCamera() const;
    void MainMenuButton() const;
    void ExitCarButton() const;

    void SwitchUIMode(UIMode mode) const;
    // Shows the joysticks that the machine's stages read; none for a car.
    void UpdateJoysticksForMachine(const engine::Ref<MachineController>& mc) const;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;

private:
    using Step = void (GameUIManager::*)();

    void CloseOnOutsideClicks();
    void BackGoesTo(Step step);
    void ClearBackButton();
    void Toggle(engine::Object& panel, Step again);
    // Puts the HUD away behind a dialog and pauses, or undoes that.
    void Suspend(bool suspended) const;
    void LeaveMap();
    void OnEscape();
};
