// The tab that sells and installs upgrade stages. Stage 1 is stock; stage button b stands for stage b + 1.
#pragma once

#include "game/classic/menu/ItemDisplay.h"
#include "game/classic/menu/customize/CarCustomizeUI.h"

class CarStatsPanel;

class CarCustomizePerformancePanel : public CustomizeTab {
public:
    using EngineUpgradeType = ::EngineUpgradeType;

    const CarCustomizeSetting* carCustomizeSetting = nullptr;
    const InventorySetting* inventorySetting = nullptr;
    engine::Ref<PanelOpen> carStatPanel;
    engine::Ref<CarStatsPanel> carStat;
    std::vector<engine::Ref<SelectedHelper>> typeHelper, stageHelper;
    std::vector<engine::Ref<SelectedHelper>> lockStage;  // by stage, so the first stands for none
    engine::Ref<engine::Object> buyButton, installButton;
    engine::Ref<engine::ui::Text> buyAmount;
    engine::Ref<engine::ui::Image> buyIcon;
    engine::Color stageColor;
    ImageList engineStageImage, diffStageImage, susStageImage, brakeStageImage, airStageImage;

    engine::Ref<CarProfileManager> carProfileManager;
    std::string carType;
    CarCustomizeSetting::CarUpgradeSettingWithCar carUpgradePrice;
    EngineUpgradeType currentUpgradeType{};
    int currentIndex = 1;  // the stage under preview
    int savedType = -1, savedIndex = 0;

    void SetType(int index) { SetTypeHelper(index); }
    void SetStage(int index) { SetStageHelper(index); }
    void BuyButton();
    void InstallButton();
    // Also selects that type's installed stage.
    void SetTypeHelper(int index);
    void SetStageHelper(int index);
    void SetButton();
    void SetStageImage() const;

    void CaptureState() override;
    void RestoreState() override;
    void OnCreate() override;

private:
    void OnOpened() override;
    void OnClosed() override;
    void OnReadyCar(engine::Object& car);
    int InstalledStage(EngineUpgradeType type) const;
    // Of the stage under preview; null when it has none.
    const CarCustomizeSetting::CarUpgradeSetting* Price() const;
};
