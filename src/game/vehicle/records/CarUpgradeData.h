// A classic car's upgrade tiers, counted from 1, and its wheel tuning.
#pragma once

#include <vector>

namespace engine {
class Archive;
}

struct CarUpgradeData {
    // The tiers owned. A list may hold one more than once.
    struct CarUpgradeHasData {
        std::vector<int> engineIndex, diferantialIndex, suspensionIndex, brakeIndex, airIndex;

        CarUpgradeHasData() = default;
        explicit CarUpgradeHasData(const CarUpgradeData& fitted);

        void Fields(engine::Archive& a);
    };

    int engineIndex = 1, diferantialIndex = 1, suspensionIndex = 1, brakeIndex = 1, airIndex = 1;

    bool operator==(const CarUpgradeData&) const = default;
    void Fields(engine::Archive& a);
};

struct CarTuneData {
    float frontWheelSize = 0, backWheelSize = 0;  // mm, added to the tyres' width
    float frontHeight = 0, backHeight = 0;        // m, added to the springs' length

    bool operator==(const CarTuneData&) const = default;
    void Fields(engine::Archive& a);
};
