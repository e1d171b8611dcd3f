/*
 * Setup works out prices from the base lists and writes them into the three linked assets. For
 * each car it fills the upgrade stages, then the prices of its parts and the sell prices of their
 * cards. Wheels and rims are priced apart from the cars, and the cars themselves come last.
 * PriceAt picks a list entry, Times applies a multiplier, and Require turns unusable data into an
 * exception.
 */
#include "game/tools/EconomySetting.h"

#include <stdexcept>

#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "game/classic/core/inventory/InventorySetting.h"
#include "game/classic/core/records/CarCustomizeSetting.h"
#include "game/classic/menu/PartCard.h"
#include "game/classic/menu/store/StoreBundles.h"

using namespace engine;
using Category = InventoryItem::ItemCatagory;

namespace {

constexpr float AxleResale = 0.4f, CoinsForMoney = 0.01f;

void Require(bool condition, const std::string& problem) {
    if (!condition) throw std::runtime_error(problem);
}

// Cuts the fraction off: 0.4 times 999 is 399.6 and gives 399.
int Times(float multiplier, int amount) {
    return TruncateToInt(multiplier * static_cast<float>(amount));
}

// Beyond the end of the list, its last price.
const EconomySetting::EconomyData& PriceAt(const EconomySetting::PartEconomy& list, int index,
                                           const std::string& what) {
    // Has to come before the lookup, since an empty list would make the smaller index -1.
    Require(!list.Data.empty(), "the price list for " + what + " is empty");
    // A negative index comes from a part numbered below 1 or from a card whose text holds no
    // readable number.
    Require(index >= 0, what + " has a number that no price stands for");
    return list.Data[std::min(index, Count(list.Data) - 1)];
}

// The pointer leads into the record passed in, so edits reach the asset only when that record is
// stored. An unknown name gives null, and the caller skips that list.
std::vector<CarCustomizeSetting::CarUpgradeSetting>* StagesNamed(CarCustomizeSetting::CarUpgradeSettingWithCar& car,
                                                                 std::string_view name) {
    if (name == "Engine") return &car.engineSetting;
    if (name == "Diff") return &car.diffSetting;
    if (name == "Suspen") return &car.susSetting;
    if (name == "Brake") return &car.brakeSetting;
    return name == "Air" ? &car.airSetting : nullptr;
}

}  // namespace

void EconomySetting::Fields(Archive& a) {
    a("carCustomizeSetting", carCustomizeSetting)("inventorySetting", inventorySetting);
    a("storeBundleSettings", storeBundleSettings)("partEconomy", partEconomy);
    a("partEconomyPerformance", partEconomyPerformance)("carEconomy", carEconomy);
}

// A step that throws leaves the prices set before it in memory. BakePrices writes its files only
// after this returns.
void EconomySetting::Setup() const {
    Require(carCustomizeSetting && inventorySetting && storeBundleSettings,
            "one of the three assets to bake into is missing");
    for (const CarEconomy& car : carEconomy) BakeUpgrades(car);
    for (const CarEconomy& car : carEconomy) BakeParts(car);
    for (const PartEconomy& list : partEconomy) BakeAxleSales(list);
    for (const CarEconomy& car : carEconomy) BakeCar(car);
}

void EconomySetting::BakeUpgrades(const CarEconomy& car) const {
    const int known = carCustomizeSetting->FindCarUpgradeSettingIndex(car.ItemType);
    CarCustomizeSetting::CarUpgradeSettingWithCar record{.carType = car.ItemType};
    // Starting from the stored record keeps the stages that no list names. A car without a record
    // starts with its type alone.
    if (known >= 0) record = carCustomizeSetting->carUpgradeSettingWithCars[known];
    for (const PartEconomy& list : partEconomyPerformance) {
        auto* stages = StagesNamed(record, list.Name);
        if (!stages) continue;
        // Emptied first, so that another bake replaces the stages and does not append to them.
        stages->clear();
        for (const auto& [currency, amount] : list.Data) {
            // Stages are numbered from 0 by the count so far. With a multiplier of 0.5, amounts of
            // 1000 and 3000 become stage 0 for 500 and stage 1 for 1500.
            stages->push_back({Count(*stages), currency, Times(car.BuyMultipler, amount)});
        }
    }
    carCustomizeSetting->AddOrUpdateCarUpgradeSetting(std::move(record));
}

void EconomySetting::BakeParts(const CarEconomy& car) const {
    for (auto& [carType, parts] : carCustomizeSetting->carPartSettings) {
        if (carType != car.ItemType) continue;
        for (auto& part : parts) {
            for (const PartEconomy& list : partEconomy) {
                if (list.partType != part.partType) continue;
                const std::string name = PartCard{car.ItemType, part.partType, part.partIndex}.ItemType();
                // Parts count from 1 and the list from 0, so part 1 takes the first price.
                const auto& [currency, amount] = PriceAt(list, part.partIndex - 1, name);
                Require(!part.buyInfos.empty(), name + " has no price line");
                // Only the first price line is replaced. Axle parts cost the list amount itself,
                // without the car's multiplier.
                part.buyInfos.front() = {currency,
                                         IsAxlePart(part.partType) ? amount : Times(car.BuyMultipler, amount)};
                BakeCardSales(car, list);
            }
        }
    }
}

// Every variant of a part sells for the same.
void EconomySetting::BakeCardSales(const CarEconomy& car, const PartEconomy& list) const {
    // The list has an element here, because PriceAt in BakeParts has already thrown for an empty
    // one.
    const auto& [currency, amount] = list.Data.front();
    for (InventoryItem& item : inventorySetting->itemTemplates) {
        if (item.itemCatagory != Category::CarItem) continue;
        if (!Contains(item.itemType, car.ItemType) || !Contains(item.itemType, EnumName(list.partType))) continue;
        item.sellPrice = {currency, Times(car.sellMultipler, amount)};
    }
}

// The card's number counts the list from 0, so it sells by the price of the next part up.
void EconomySetting::BakeAxleSales(const PartEconomy& list) const {
    if (!IsAxlePart(list.partType)) return;
    const Category category = list.partType == CustomizePartType::WHEEL ? Category::Wheels : Category::Rims;
    for (InventoryItem& item : inventorySetting->itemTemplates) {
        if (item.itemCatagory != category || !Contains(item.itemType, EnumName(list.partType))) continue;
        const std::vector<std::string> pieces = Split(item.itemType, '-');
        // "WHEEL-2" gives 2 and so the third price. Without a readable number the result is -1,
        // which PriceAt rejects with the card's name.
        const int number = pieces.size() > 1 ? ParseInt(pieces[1]).value_or(-1) : -1;
        item.sellPrice = {item_types::Money, Times(AxleResale, PriceAt(list, number, item.itemType).amount)};
    }
}

void EconomySetting::BakeCar(const CarEconomy& car) const {
    const auto& [currency, amount] = PriceAt(car.basePrice, 0, car.ItemType);
    for (InventoryItem& item : inventorySetting->itemTemplates) {
        // Compares the whole text, since the cards of the car's parts contain its name too.
        if (item.itemType == car.ItemType) item.sellPrice = {currency, Times(car.sellMultipler, amount)};
    }
    for (StoreBundles::BundleItem& bundle : storeBundleSettings->cars) {
        if (bundle.FirstItemType() != car.ItemType) continue;
        // A base price of 50000 is charged in full, or as 500 KaCoin. With a sellMultipler of 0.4
        // the car sells for 20000.
        bundle.buyPrice = {currency, amount};
        bundle.buyPrice1 = {item_types::KaCoin, Times(CoinsForMoney, amount)};
    }
}
