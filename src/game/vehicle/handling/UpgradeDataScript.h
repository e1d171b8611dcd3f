// A car's upgrade tiers: for each category and rarity, what tier 1, 2... adds to the default profile.
#pragma once

#include "game/classic/core/inventory/InventoryItem.h"
#include "game/vehicle/MenuLinks.h"
#include "game/vehicle/handling/CarPhysicsProfile.h"

class UpgradeDataScript : public engine::Asset {
public:
    using Tiers = std::vector<CarPhysicsProfile*>;

    Tiers airTier_1, airTier_2, airTier_3, airTier_4, airTier_5;
    Tiers brakeTier_1, brakeTier_2, brakeTier_3, brakeTier_4, brakeTier_5;
    Tiers diffTier_1, diffTier_2, diffTier_3, diffTier_4, diffTier_5;
    Tiers engineTier_1, engineTier_2, engineTier_3, engineTier_4, engineTier_5;
    Tiers susTier_1, susTier_2, susTier_3, susTier_4, susTier_5;

    // Of the basic rarity, which is the one that cars are given.
    int TierCount(EngineUpgradeType setting) const;
    // The index counts from 1. Null for an unknown category or rarity.
    const CarPhysicsProfile* GetUpgradeData(EngineUpgradeType setting, InventoryItem::ItemRarity rarity,
                                            int index) const;

    void Fields(engine::Archive& a) override;
};
