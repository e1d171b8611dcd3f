/*
 * Shows one inventory item in a tile and carries out what the player picks for it. Init copies the
 * item into the tile; Use, Show and Sell then work from that copy. Use sorts by currency first and
 * by category after that, and parts end up in Fit, which changes the saved look and the list of
 * owned parts of one car. The slot functions link a part type to the fields of both records.
 * Visits to the store, a car or a part install a back action that leads to the inventory again.
 */
#include "game/classic/menu/inventory/InventoryUIItem.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/widgets/InfoPanel.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/menu/inventory/InventoryPanel.h"
#include "game/classic/menu/shell/MainGameManager.h"
#include "game/classic/menu/shell/MenuGameManager.h"
#include "game/classic/menu/shell/MenuUIManager.h"
#include "game/classic/menu/store/ShowManager.h"
#include "game/classic/menu/store/StorePanel.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "game/vehicle/look/CarCustomize.h"

using namespace engine;
using Category = InventoryItem::ItemCatagory;

namespace {

// Where a stored look and its list of owned parts keep one part.
struct Slot {
    // Pointers to members, so one loop can serve any part of any car's records.
    int CarCustomizeData::*fitted;
    std::vector<int> CarCustomizeHaveData::*owned;
};

// The part's own slots: one, or one for each axle.
std::vector<Slot> SlotsOf(CustomizePartType partType) {
    using Look = CarCustomizeData;
    using Have = CarCustomizeHaveData;
    using enum CustomizePartType;
    switch (partType) {
        case FULL_BODY: return {{&Look::fullBody, &Have::fullBody}};
        case FRONT_BUMPER: return {{&Look::fBumper, &Have::fBumper}};
        case REAR_BUMPER: return {{&Look::rBumper, &Have::rBumper}};
        case FRONT_FENDER: return {{&Look::fFender, &Have::fFender}};
        case REAR_FENDER: return {{&Look::rFender, &Have::rFender}};
        case HOOD: return {{&Look::hood, &Have::hood}};
        case SKIRT: return {{&Look::skirt, &Have::skirt}};
        case SPOILER: return {{&Look::spoiler, &Have::spoiler}};
        case VINILS: return {{&Look::VinilsTextureIndex, &Have::vinils}};
        // Wheels and rims sit on two axles, so one card fills the front and the rear slot.
        case WHEEL: return {{&Look::frontTiresType, &Have::frontWheels}, {&Look::backTiresType, &Have::rearWheels}};
        case RIM: return {{&Look::frontRimIndex, &Have::frontRims}, {&Look::backRimIndex, &Have::rearRims}};
    }
    return {};
}

// The same, and for a kit those of all that it consists of.
std::vector<Slot> SlotsFilledBy(CustomizePartType partType) {
    std::vector<Slot> slots = SlotsOf(partType);
    if (partType != CustomizePartType::FULL_BODY) return slots;
    // Takes the first slot of each kit part, so each type in KitParts needs an entry in SlotsOf;
    // front() on an empty list is undefined.
    for (const CustomizePartType part : KitParts) slots.push_back(SlotsOf(part).front());
    return slots;
}

// "RIM-3" is rim 3, and "RIM_3" the third one.
std::optional<int> AxlePartIndex(const std::string& itemType) {
    const std::vector<std::string> pieces = Split(itemType, '_');
    // Without an underscore the whole text goes to ParseNumber, whose number is used as it is.
    if (pieces.size() < 2) return PartCard::ParseNumber(itemType);
    const std::optional<int> number = ParseInt(pieces[1]);
    // "RIM_3" gives 2. "RIM_0" gives nothing, and so does text without a number, because an empty
    // optional is not greater than 0.
    return number > 0 ? std::optional(*number - 1) : std::nullopt;
}

bool IsPart(Category category) {
    return category == Category::Rims || category == Category::Wheels || category == Category::CarItem;
}

void OpenStoreOverInventory(void (StorePanel::*openTab)()) {
    MenuUIManager& menu = *MenuUIManager::Instance;
    menu.SetAllPanelClose();
    StorePanel::Instance->isForved = true;
    menu.storePanel->SetActive(true);
    // The lambda outlives this call. Capturing menu by reference is still fine, as it binds to the
    // manager and not to the local name.
    menu.SetBackButton([&menu] {
        menu.storePanel->SetActive(false);
        menu.InventoryButtonClick();
    });
    (*StorePanel::Instance.*openTab)();
}

void ShowCar(const std::string& id) {
    MenuUIManager& menu = *MenuUIManager::Instance;
    // The current id is copied before the load below starts, so going back restores the car that
    // was current until then.
    menu.SetBackButton([&menu, previous = Data::CurrentCarID()] {
        menu.InventoryButtonClick();
        MenuGameManager::Instance->RestoreOwnCar(previous);
    });
    SceneCarLoader::Instance->LoadCarWithID(id, CarLoadType::GARAGE);
    menu.inventoryPanel->SetActive(false);
}

void ShowPart(const Inventory::Item& entry) {
    MenuUIManager& menu = *MenuUIManager::Instance;
    menu.inventoryPanel->SetActive(false);
    ShowManager::Instance->ShowItem(entry.item, entry.amount);
    // Going back has to undo the whole display: the store panel, the shown item, the car and the
    // garage setting.
    menu.SetBackButton([&menu] {
        menu.storePanel->SetActive(false);
        menu.InventoryButtonClick();
        ShowManager::Instance->DestroyShowItem();
        MenuGameManager::Instance->RestoreOwnCar();
        MainGameManager::Instance->SetGarage();
    });
}

}  // namespace

void InventoryUIItem::Init(const Inventory::Item& itemType, int index, const InventorySetting& setting) {
    // The tile may have shown another item before, so the steps below set each indicator in both
    // directions instead of only switching it on.
    item = itemType;
    inventoryIndex = index;
    inventorySetting = &setting;
    const InventoryItem& shown = item.item;

    const bool isMoney = shown.itemType == item_types::Money;
    // Money gets its name through a localization key, other items carry their own. The helper is
    // switched off for those.
    locHelper->SetEnabled(isMoney);
    if (isMoney) {
        locHelper->SetKey(item_types::Money);
    } else {
        nameText->SetText(shown.itemName);
    }
    ShowAmount(*amount, item.amount);
    ShowIcon(*icon, shown);
    ShowRarity(colorImages, setting, shown);

    const bool isCar = shown.itemCatagory == Category::Cars;
    activeIndicator->SetActive(isCar && shown.id == Data::CurrentCarID());
    carTierObj->SetActive(isCar);
    if (isCar) ShowTier(*carText, shown.itemRarity);
}

void InventoryUIItem::ButtonClick() const {
    // Closes the actions of the other tiles first, so that one tile at a time has them open.
    GetInParents<InventoryPanel>()->BackButtonClick();
    buttons->SetActive(true);
}

void InventoryUIItem::Use() const {
    Log::Info("{}", item.item.itemType);
    // Currencies are told apart by item type, so they are handled before the category is looked
    // at.
    if (item.item.itemType == item_types::Money) return UseCurrency(3);
    if (item.item.itemType == item_types::KaCoin) return UseCurrency(4);
    switch (item.item.itemCatagory) {
        case Category::Cars:
            SceneCarLoader::Instance->LoadCarWithID(item.item.id, CarLoadType::GARAGE);
            CloseButtons();
            // The mark of the current car is set in Init, so the tiles need a refill when that car
            // changes.
            return InventoryManager::Instance->OnInventoryChangeTrigger();
        case Category::Rims: return UseAxlePart(CustomizePartType::RIM);
        case Category::Wheels: return UseAxlePart(CustomizePartType::WHEEL);
        case Category::CarItem: return UseCarPart();
        case Category::Keys: return OpenStoreOverInventory(&StorePanel::ContainerButton);
        default: return;
    }
}

// The number goes to the log and nowhere else; both currencies lead to the store in the same way.
void InventoryUIItem::UseCurrency(int logged) const {
    CloseButtons();
    MenuUIManager::Instance->BackButtonClick();
    MenuUIManager::Instance->StoreButtonClick();
    Log::Info("{}", logged);
}

void InventoryUIItem::UseAxlePart(CustomizePartType partType) const {
    const std::optional<int> index = AxlePartIndex(item.item.itemType);
    // The card names no car type, since rims and wheels go on the current car. A type without a
    // usable index does nothing.
    if (index) Fit({{}, partType, *index}, Data::CurrentCarID(), SceneCarLoader::Instance->GetCarData());
}

void InventoryUIItem::UseCarPart() const {
    const std::optional<PartCard> card = PartCard::ParseCarPart(item.item.itemType);
    if (!card) return;
    // The card is meant for one car type, so it goes to an owned car of that type, which need not
    // be the current one.
    const Inventory::Item* car = FindIf(InventoryManager::Instance->inventory.items, [&](const Inventory::Item& entry) {
        return entry.item.itemCatagory == Category::Cars && entry.item.itemType == card->carType;
    });
    if (car) return Fit(*card, car->item.id, SceneCarLoader::Instance->GetCarData(card->carType));

    // Without such a car the card is kept and the player is offered the store's car tab.
    InfoPanel::Instance->OpenInfo(
        "WARNING", "You must own the car before you can use this part!",
        [] { OpenStoreOverInventory(&StorePanel::CarsButton); }, "BUY", "CANCEL");
    CloseButtons();
}

// Using up the card refills this entry and moves the inventory's own, so nothing of either is read after that.
void InventoryUIItem::Fit(const PartCard& card, std::string carId, const AllCarData::CarData& car) const {
    const CarCustomizeSetting& parts = *GetInParents<InventoryPanel>()->carCustomizeSetting;
    // Index 0 is accepted without a look at the settings. Another index needs purchase data for
    // this base type, or nothing is changed and the card stays.
    if (card.index != 0 && parts.GetCarPartSetting(car.baseType, card.partType, card.index).buyInfos.empty()) return;

    auto look = Data::LoadData(CarCustomize::LookKey + carId, car.defaultCustomizeData);
    // A car without a saved list starts with one made from its look. It is built before the look
    // changes, or the new part would count as owned already.
    auto have = Data::LoadData(CarCustomize::OwnedPartsKey + carId, CarCustomizeHaveData(look));
    bool owned = false;
    // Has to be asked before the next loop adds the index. For a kit its own slot decides, so
    // owning single parts of it is not enough.
    for (const Slot& slot : SlotsOf(card.partType)) owned |= Contains(have.*slot.owned, card.index);
    // Kit 2 puts 2 into the kit's slot and into that of each part it consists of, in the look as
    // well as in the owned lists.
    for (const Slot& slot : SlotsFilledBy(card.partType)) {
        look.*slot.fitted = card.index;
        (have.*slot.owned).push_back(card.index);
    }
    // A part that is owned already costs no card, and its list stays as it was saved.
    if (!owned) {
        Data::SaveData(have, CarCustomize::OwnedPartsKey + carId);
        InventoryManager::Instance->RemoveItem(item.item.itemType, 1);
    }
    InfoPanel::Instance->OpenInfo(
        "Info", owned ? "This item is already applied to your car!" : "Item successfully applied to your car!", {},
        "OK");
    // Saved in both cases, so a card for an owned part still fits it again.
    Data::SaveData(look, CarCustomize::LookKey + carId);

    CloseButtons();
    InventoryManager::Instance->OnInventoryChangeTrigger();
    // Another car's look is stored for later; the one on display has to be brought up to date now,
    // after the save.
    if (carId == Data::CurrentCarID()) MenuGameManager::Instance->RestoreOwnCar();
}

void InventoryUIItem::Show() const {
    const Category category = item.item.itemCatagory;
    // An entry has one category, so at most one of the three branches runs; currencies match none.
    if (category == Category::Cars) ShowCar(item.item.id);
    if (category == Category::Keys) OpenStoreOverInventory(&StorePanel::ContainerButton);
    if (IsPart(category)) ShowPart(item);
}

void InventoryUIItem::Sell() const {
    const InventoryItem& sold = item.item;
    // The last car cannot be sold; the player gets a warning instead of the question.
    if (sold.itemCatagory == Category::Cars && InventoryManager::Instance->GetCarList().size() <= 1) {
        return InfoPanel::Instance->OpenInfo("WARNING", "LAST_CAR_WARNING", {}, "OK");
    }
    // Runs when the player confirms. It holds a copy of the position and so does not need this
    // tile.
    const auto sell = [index = inventoryIndex] { InventoryManager::Instance->SellItem(index); };
    InfoPanel::Instance->OpenInfo("SELL", "SELL_ITEM_DES", sell, "SELL", "CANCEL", {}, true,
                                  {sold.itemName, std::to_string(sold.sellPrice.amount), sold.sellPrice.Type});
}
