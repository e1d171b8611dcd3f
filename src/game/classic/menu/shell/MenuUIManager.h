// Switches the menu's panels, keeps its one back action, and starts the game scenes.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

namespace engine::ui {
class Canvas;
}

class MenuUIManager : public engine::Component {
public:
    static constexpr int ExecutionOrder = -5;

    static inline engine::Ref<MenuUIManager> Instance;

    engine::Ref<engine::ui::Canvas> canvasScaler;
    engine::Ref<PanelOpen> AllUI, basePanel, customizePanel, inventoryPanel, storePanel, taskPanel;
    engine::Ref<PanelOpen> modSelect, careerSelect, specialSelect, mapSelectPanel;
    engine::Ref<PanelOpen> backButtonObj, settingPanel;  // both optional
    // There is no stack: the action of a nested screen sets that of the screen below.
    engine::Action backButtonAction;

    void ModeSelectButtonClick() { OpenOverBase(modSelect); }
    void MapSelectButtonClick() { OpenOverModes(mapSelectPanel); }
    void CareerButtonClick() { OpenOverModes(careerSelect); }
    void SpecialButtonClick() { OpenOverModes(specialSelect); }
    void InventoryButtonClick() { OpenOverBase(inventoryPanel); }
    void StoreButtonClick() { OpenOverBase(storePanel); }
    void TaskButtonClick();
    void CarCustomizeButtonClick();
    void SettingPanelOpen();
    void SettingPanelClose() const;

    // Shortcuts to a tab of the store, from anywhere.
    void StorePanelOpenMoney();
    void StorePanelOpenKaCoin();
    void StorePanelOpenKeys();
    void GotoStoreWerehouse();
    void GotoStoreWerehouse(std::string caseID);
    // The money tab for money, and the coins tab for anything else.
    void OpenStoreFor(const std::string& priceType);
    // Leads back to what is on screen now.
    engine::Action GetStoreBackAction();

    void CityMap() const;
    void DriftTrack() const;
    void RacingTrack() const;
    void SpecialTask() const;

    void SetBackButton(engine::Action action);
    // The action stays stored.
    void BackButtonClick() const;
    // All but specialSelect.
    void SetAllPanelClose() const;
    void SetCameraPose(int cameraPose) const;
    void AllUIHide(bool active) const;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void MatchCanvas() const;
    void OnEscape() const;
    void OnClickOutsideSettings() const;
    engine::Action ReturnToBase(const engine::Ref<PanelOpen>& from) const;
    void OpenOverBase(const engine::Ref<PanelOpen>& panel);
    void OpenOverModes(const engine::Ref<PanelOpen>& panel);
    void OpenStoreShortcut(bool skipDefaultTab = false);
};
