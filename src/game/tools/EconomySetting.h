// The price calculator: a few base price lists and a multiplier for each car, from which the classic generation's
// prices are baked. The game reads only the baked assets.
#pragma once

#include "engine/storage/Assets.h"
#include "game/classic/core/records/CustomizeTypes.h"

class CarCustomizeSetting;
class InventorySetting;
class StoreBundles;

class EconomySetting : public engine::Asset {
public:
    static constexpr std::string_view Path = "classic/EconomySetting";

    struct EconomyData {
        std::string ItemType;  // the currency
        int amount = 0;

        void Fields(engine::Archive& a) { a("ItemType", ItemType)("amount", amount); }
    };

    struct PartEconomy {
        CustomizePartType partType{};
        std::string Name;               // of an upgrade: "Engine", "Diff", "Suspen", "Brake" or "Air"
        std::vector<EconomyData> Data;  // from the first part or stage that is sold

        void Fields(engine::Archive& a) { a("partType", partType)("Name", Name)("Data", Data); }
    };

    struct CarEconomy {
        std::string ItemType;
        float sellMultipler = 0.4f, BuyMultipler = 0.4f;
        PartEconomy basePrice;  // its first element

        void Fields(engine::Archive& a) {
            a("ItemType", ItemType)("sellMultipler", sellMultipler)("BuyMultipler", BuyMultipler)("basePrice",
                                                                                                  basePrice);
        }
    };

    std::vector<PartEconomy> partEconomy, partEconomyPerformance;
    std::vector<CarEconomy> carEconomy;
    CarCustomizeSetting* carCustomizeSetting = nullptr;
    InventorySetting* inventorySetting = nullptr;
    StoreBundles* storeBundleSettings = nullptr;

    // Bakes the prices into the three assets, in memory. Throws std::runtime_error for data that cannot be priced.
    void Setup() const;

    void Fields(engine::Archive& a) override;

private:
    void BakeUpgrades(const CarEconomy& car) const;
    void BakeParts(const CarEconomy& car) const;
    void BakeCardSales(const CarEconomy& car, const PartEconomy& list) const;
    void BakeAxleSales(const PartEconomy& list) const;
    void BakeCar(const CarEconomy& car) const;
};
