/*
 * Puts an item on show by its category: cars and parts are loaded as stock previews, while money
 * and coins switch on one of five piles. ShowItem clears the previous item first, and
 * DestroyShowItem still needs the old currentItem to know what to clear. A car becomes ready
 * later, when Show and currentItem may have changed, so DropLatePreview compares against them and
 * removes a preview that is no longer wanted.
 */
#include "game/classic/menu/store/ShowManager.h"

#include <algorithm>

#include "game/classic/menu/PartCard.h"
#include "game/classic/menu/shell/MainGameManager.h"
#include "game/classic/menu/shell/MainMenuCameraManager.h"
#include "game/vehicle/loading/SceneCarLoader.h"

using namespace engine;
using Category = InventoryItem::ItemCatagory;

namespace {

// The amounts at which the second to the fifth pile begin.
using PileSteps = std::array<int, 4>;
constexpr PileSteps MoneySteps{500, 5000, 200000, 500000}, CoinSteps{5, 50, 200, 500};

// Returns 0 to 4, and an amount equal to a step belongs to the larger pile: 499 of money gives 0,
// 500 gives 1, and 5000 gives 2.
int PileFor(const PileSteps& steps, int amount) {
    return static_cast<int>(std::upper_bound(steps.begin(), steps.end(), amount) - steps.begin());
}

// Tells whether a category's preview occupies the car stand, both for clearing the old item and
// for judging a late arrival.
bool IsShownOnACar(Category category) {
    return category == Category::Cars || category == Category::Rims || category == Category::Wheels ||
           category == Category::CarItem;
}

void ShowCar(const AllCarData::CarData& car, int cameraPose) {
    MainMenuCameraManager::Instance->SetCameraPoseCar(cameraPose);
    SceneCarLoader::Instance->LoadCarWithType(car.type, CarLoadType::STOCK, car);
}

void ShowAxlePart(const InventoryItem& item) {
    const SerilizeColor lightGrey{0.8f, 0.8f, 0.8f};
    const std::optional<int> number = PartCard::ParseNumber(item.itemType);
    // An item type without a number loads nothing, though ShowItem has by then cleared the
    // previous item.
    if (!number) return;
    // A copy of the current car's data, so the changed rims or tyres apply to this preview alone.
    AllCarData::CarData car = SceneCarLoader::Instance->GetCarData();
    CarCustomizeData& look = car.defaultCustomizeData;
    if (item.itemCatagory == Category::Wheels) {
        look.frontTiresType = look.backTiresType = *number;
        look.wheelColorFront = look.wheelColorRear = lightGrey;
    } else {
        // Rims are counted from 1 here.
        look.frontRimIndex = look.backRimIndex = *number - 1;
        look.frontRimColor = look.backRimColor = lightGrey;
    }
    ShowCar(car, MainMenuCameraManager::FrontWheelPose);
}

void ShowCarPart(const InventoryItem& item) {
    const std::optional<PartCard> card = PartCard::ParseCarPart(item.itemType);
    if (!card) return;
    AllCarData::CarData car = SceneCarLoader::Instance->GetCarData(card->carType);
    car.showData = {{card->partType, card->index}};
    const bool isVinyl = card->partType == CustomizePartType::VINILS;
    if (isVinyl) car.defaultCustomizeData.VinilsTextureIndex = card->index;
    // The part type's value doubles as the camera pose, so the two numberings must stay in step.
    // Vinyls are the exception, as they need the whole car in view.
    ShowCar(car, isVinyl ? MainMenuCameraManager::WholeCarPose : static_cast<int>(card->partType));
}

}  // namespace

void ShowManager::OnCreate() {
    Instance = this;
    SceneCarLoader::OnReadyCar.Subscribe(this, &ShowManager::DropLatePreview);
}

// A car that was still on its way when something else took the stand.
void ShowManager::DropLatePreview() const {
    SceneCarLoader& loader = *SceneCarLoader::Instance;
    const bool wanted = Show && IsShownOnACar(currentItem.itemCatagory);
    // Limited to stock cars, so the player's own car, loaded for the garage, is left standing.
    if (loader.currentLoadType == CarLoadType::STOCK && !wanted) loader.DestroyCurrentCar();
}

void ShowManager::ShowItem(const InventoryItem& item, int amount) {
    DestroyShowItem();
    MainGameManager::Instance->SetSpecial();
    // Recorded before any load starts, since DropLatePreview judges the arriving car by these two
    // fields.
    currentItem = item;
    Show = true;
    switch (item.itemCatagory) {
        case Category::Cars: return SceneCarLoader::Instance->LoadCarWithType(item.itemType, CarLoadType::STOCK);
        case Category::Rims:
        case Category::Wheels: return ShowAxlePart(item);
        case Category::CarItem: return ShowCarPart(item);
        case Category::Comsumable: return ShowPile(item.itemType, amount);
        // Other categories, such as keys, put nothing on the stand; LeftStorePanel shows an icon
        // for keys instead.
        default: return;
    }
}

void ShowManager::ShowPile(const std::string& itemType, int amount) const {
    // The player's own car may have come back to the stand since the last preview.
    SceneCarLoader::Instance->DestroyCurrentCar();
    if (itemType == item_types::Money)
        ShowCoin(std::array{coin1, coin2, coin3, coin4, coin5}[PileFor(MoneySteps, amount)]);
    if (itemType == item_types::KaCoin) {
        ShowKaCoin(std::array{kacoin1, kacoin2, kacoin3, kacoin4, kacoin5}[PileFor(CoinSteps, amount)]);
    }
}

void ShowManager::ShowCoin(const Ref<Object>& coin) const {
    for (const auto& pile : {coin1, coin2, coin3, coin4, coin5}) pile->SetActive(pile == coin);
}

void ShowManager::ShowKaCoin(const Ref<Object>& coin) const {
    for (const auto& pile : {kacoin1, kacoin2, kacoin3, kacoin4, kacoin5}) pile->SetActive(pile == coin);
}

void ShowManager::DestroyShowItem() {
    if (IsShownOnACar(currentItem.itemCatagory)) SceneCarLoader::Instance->DestroyCurrentCar();
    if (currentItem.itemCatagory == Category::Comsumable) {
        // An empty reference matches none of the piles, so all five are hidden.
        ShowCoin({});
        ShowKaCoin({});
    }
    // currentItem keeps its value; this flag is what says that nothing is on show.
    Show = false;
}
