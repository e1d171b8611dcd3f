/*
 * Finds a car's upgrade profiles through one table of member pointers, with a row for each
 * category and a column for each rarity. The lookups and Fields walk the same table, so a new
 * category or rarity needs its place in both Categories and FieldNames.
 */
#include "game/vehicle/handling/UpgradeDataScript.h"

#include "engine/core/Lists.h"

using namespace engine;

namespace {

using Table = UpgradeDataScript;

// The rarity's number is the column, so the members must be listed in the order of ItemRarity.
struct Category {
    std::array<Table::Tiers Table::*, 5> byRarity;
};

// In the order of EngineUpgradeType.
constexpr std::array<Category, 5> Categories{{
    {{&Table::engineTier_1, &Table::engineTier_2, &Table::engineTier_3, &Table::engineTier_4, &Table::engineTier_5}},
    {{&Table::diffTier_1, &Table::diffTier_2, &Table::diffTier_3, &Table::diffTier_4, &Table::diffTier_5}},
    {{&Table::susTier_1, &Table::susTier_2, &Table::susTier_3, &Table::susTier_4, &Table::susTier_5}},
    {{&Table::brakeTier_1, &Table::brakeTier_2, &Table::brakeTier_3, &Table::brakeTier_4, &Table::brakeTier_5}},
    {{&Table::airTier_1, &Table::airTier_2, &Table::airTier_3, &Table::airTier_4, &Table::airTier_5}},
}};

// Row and column must match Categories, or Fields would pair an array with another's name.
constexpr const char* FieldNames[5][5] = {
    {"engineTier_1", "engineTier_2", "engineTier_3", "engineTier_4", "engineTier_5"},
    {"diffTier_1", "diffTier_2", "diffTier_3", "diffTier_4", "diffTier_5"},
    {"susTier_1", "susTier_2", "susTier_3", "susTier_4", "susTier_5"},
    {"brakeTier_1", "brakeTier_2", "brakeTier_3", "brakeTier_4", "brakeTier_5"},
    {"airTier_1", "airTier_2", "airTier_3", "airTier_4", "airTier_5"},
};

}  // namespace

// An unknown category throws here, where GetUpgradeData gives null.
int UpgradeDataScript::TierCount(EngineUpgradeType setting) const {
    return Count(this->*Categories.at(static_cast<int>(setting)).byRarity[0]);
}

const CarPhysicsProfile* UpgradeDataScript::GetUpgradeData(EngineUpgradeType setting, InventoryItem::ItemRarity rarity,
                                                           int index) const {
    const int category = static_cast<int>(setting), array = static_cast<int>(rarity);
    if (!InRange(Categories, category) || !InRange(Categories[category].byRarity, array)) return nullptr;
    // Index 1 is the first element; 0 or an index past the last tier throws. Category 1, rarity 2
    // and index 3 give diffTier_3[2].
    return (this->*Categories[category].byRarity[array]).at(index - 1);
}

void UpgradeDataScript::Fields(Archive& a) {
    for (int category = 0; category < Count(Categories); ++category) {
        const auto& arrays = Categories[category].byRarity;
        for (int array = 0; array < Count(arrays); ++array) a(FieldNames[category][array], this->*arrays[array]);
    }
}
