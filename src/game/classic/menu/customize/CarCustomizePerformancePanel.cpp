/*
 * Lets the player preview upgrade stages on the current car, then buy or install them. Control
 * runs from SetTypeHelper through SetStageHelper to SetButton, which refreshes the stat preview,
 * the locks and the two buttons. All three work on the chosen type, the stage under preview and
 * what OnReadyCar took from the car, so a car must have been announced before the tab opens.
 */
#include "game/classic/menu/customize/CarCustomizePerformancePanel.h"

#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/core/widgets/SelectedHelper.h"
#include "game/classic/menu/customize/CarStatsPanel.h"
#include "game/classic/menu/shell/MenuUIManager.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "game/vehicle/loading/CarDatas.h"
#include "game/vehicle/loading/SceneCarLoader.h"

using namespace engine;

void CarCustomizePerformancePanel::OnCreate() {
    CustomizeTab::OnCreate();
    SceneCarLoader::OnReadyCar.Subscribe(this, &CarCustomizePerformancePanel::OnReadyCar);
}

void CarCustomizePerformancePanel::OnReadyCar(Object& car) {
    carProfileManager = car.Get<CarProfileManager>();
    carType = car.Get<CarDatas>()->data.baseType;
    carUpgradePrice = carCustomizeSetting->GetCarUpgradeSetting(carType);
}

void CarCustomizePerformancePanel::OnOpened() {
    SetTypeHelper(static_cast<int>(EngineUpgradeType::ENGINE));
    SetStageImage();
    carStat->SetPanel();
    carStatPanel->SetActive(true);
}

void CarCustomizePerformancePanel::OnClosed() {
    carStatPanel->SetActive(false);
}

int CarCustomizePerformancePanel::InstalledStage(EngineUpgradeType type) const {
    const CarUpgradeData& fitted = carProfileManager->savedUpgradeData;
    // Indexed by the enum's value, so the order of the entries has to follow EngineUpgradeType.
    // The arrays in Price and SetStageImage depend on the same order.
    return std::array{fitted.engineIndex, fitted.diferantialIndex, fitted.suspensionIndex, fitted.brakeIndex,
                      fitted.airIndex}
        .at(static_cast<int>(type));
}

const CarCustomizeSetting::CarUpgradeSetting* CarCustomizePerformancePanel::Price() const {
    constexpr int FirstStageSold = 2;
    const auto& car = carUpgradePrice;
    const auto& prices =
        *std::array{&car.engineSetting, &car.diffSetting, &car.susSetting, &car.brakeSetting, &car.airSetting}.at(
            static_cast<int>(currentUpgradeType));
    // Stage 2 reads entry 0 and stage 4 reads entry 2. Stage 1 gives -1, which is out of range and
    // yields null. Ownership is not looked at here; SetButton does that.
    return InRange(prices, currentIndex - FirstStageSold) ? &prices[currentIndex - FirstStageSold] : nullptr;
}

void CarCustomizePerformancePanel::SetTypeHelper(int index) {
    if (!InRange(EnumValues<EngineUpgradeType>(), index)) return;
    currentUpgradeType = static_cast<EngineUpgradeType>(index);
    SelectedHelper::SelectOnly(typeHelper, index);
    // Turns a stage into a button index: installed stage 3 selects button 2, and SetStageHelper
    // makes that stage 3 again. The type must be set by now, because SetButton reads it.
    SetStageHelper(InstalledStage(currentUpgradeType) - 1);
}

void CarCustomizePerformancePanel::SetStageHelper(int index) {
    currentIndex = index + 1;
    SelectedHelper::SelectOnly(stageHelper, index);
    SetButton();
}

void CarCustomizePerformancePanel::SetButton() {
    carStat->SetSubtract(carProfileManager->LoadCurrentUpgradedProfile(currentUpgradeType, currentIndex));
    for (int i = 0; i < Count(lockStage); ++i)
        lockStage[i]->SetSelected(!carProfileManager->IsHas(currentUpgradeType, i));

    const bool owned = carProfileManager->IsHas(currentUpgradeType, currentIndex);
    const auto* price = owned ? nullptr : Price();
    const bool installable = owned && !carProfileManager->IsUsed(currentUpgradeType, currentIndex);
    buyButton->SetActive(price != nullptr);
    installButton->SetActive(installable);
    // Tells the screen whether it may change tabs without asking: true only when neither button is
    // showing.
    Customizer().isBuy = !price && !installable;
    if (!price) return;
    ShowAmount(*buyAmount, price->amount);
    ShowIcon(*buyIcon, inventorySetting->GetItemWithType(price->itemType));
}

void CarCustomizePerformancePanel::BuyButton() {
    const auto* price = Price();
    if (!price) return;
    if (!InventoryManager::Instance->IsHas(price->itemType, price->amount)) {
        return MenuUIManager::Instance->OpenStoreFor(price->itemType);
    }
    InventoryManager::Instance->RemoveItem(price->itemType, price->amount);
    InstallButton();
    Customizer().PlayCurrentPanelSound();
}

void CarCustomizePerformancePanel::InstallButton() {
    // Goes before the refreshes, since SetStageImage reads the saved stages and SetButton asks
    // again what is owned and used.
    carProfileManager->SaveUpgradeData(currentUpgradeType, currentIndex);
    carStat->SetPanel();
    SetButton();
    SetStageImage();
}

void CarCustomizePerformancePanel::SetStageImage() const {
    const std::array bars{&engineStageImage, &diffStageImage, &susStageImage, &brakeStageImage, &airStageImage};
    for (const EngineUpgradeType type : EnumValues<EngineUpgradeType>()) {
        const ImageList& images = *bars[static_cast<int>(type)];
        // Installed stage 3 colours images 0 to 2 and leaves the rest white.
        for (int i = 0; i < Count(images); ++i) images[i]->color = i < InstalledStage(type) ? stageColor : Color::White;
    }
}

void CarCustomizePerformancePanel::CaptureState() {
    savedType = static_cast<int>(currentUpgradeType);
    savedIndex = currentIndex;
}

void CarCustomizePerformancePanel::RestoreState() {
    if (savedType < 0) return;
    // The type goes first, because choosing it resets the stage to the installed one; the saved
    // stage then replaces that. Setting savedType back to -1 makes a second call do nothing.
    SetTypeHelper(std::exchange(savedType, -1));
    SetStageHelper(savedIndex - 1);
}
