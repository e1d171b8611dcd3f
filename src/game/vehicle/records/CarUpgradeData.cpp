/*
 * Archives a car's upgrade tiers and wheel tuning, and builds the owned tiers from the fitted
 * ones, on the rule that a fitted tier implies all those below it.
 */
#include "game/vehicle/records/CarUpgradeData.h"

#include "engine/storage/Record.h"

using namespace engine;

namespace {

std::vector<int> TiersUpTo(int top) {
    // Tier 1 is owned whatever is fitted: 3 gives {1, 1, 2, 3}, and 0 still gives {1}.
    std::vector<int> tiers{1};
    for (int tier = 1; tier <= top; ++tier) tiers.push_back(tier);
    return tiers;
}

// What is fitted and what is owned are stored under the same five keys.
template <class Tiers>
void CategoryFields(Archive& a, Tiers& tiers) {
    // Works on single tiers and on lists alike. As the keys are equal, the two must not be written
    // into the same record level.
    a("engineIndex", tiers.engineIndex)("diferantialIndex", tiers.diferantialIndex);
    a("suspensionIndex", tiers.suspensionIndex)("brakeIndex", tiers.brakeIndex)("airIndex", tiers.airIndex);
}

}  // namespace

CarUpgradeData::CarUpgradeHasData::CarUpgradeHasData(const CarUpgradeData& fitted)
    : engineIndex(TiersUpTo(fitted.engineIndex)),
      diferantialIndex(TiersUpTo(fitted.diferantialIndex)),
      suspensionIndex(TiersUpTo(fitted.suspensionIndex)),
      brakeIndex(TiersUpTo(fitted.brakeIndex)),
      airIndex(TiersUpTo(fitted.airIndex)) {}

void CarUpgradeData::CarUpgradeHasData::Fields(Archive& a) {
    CategoryFields(a, *this);
}

void CarUpgradeData::Fields(Archive& a) {
    CategoryFields(a, *this);
}

void CarTuneData::Fields(Archive& a) {
    a("frontWheelSize", frontWheelSize)("backWheelSize", backWheelSize);
    a("frontHeight", frontHeight)("backHeight", backHeight);
}
