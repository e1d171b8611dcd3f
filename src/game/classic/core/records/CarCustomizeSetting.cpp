/*
 * Searches the asset's lists from end to end for prices and hands out copies, so changing a result
 * leaves the asset as it was. Upgrade prices can also be replaced or added, one whole car at a
 * time.
 */
#include "game/classic/core/records/CarCustomizeSetting.h"

#include "engine/core/Lists.h"

using namespace engine;

auto CarCustomizeSetting::GetCarPartSetting(std::string_view carType, CustomizePartType partType, int partIndex) const
    -> CarPart::CarPartSetting {
    // The search goes on past a car entry that lacks the part, so a car type may be spread over
    // several entries.
    for (const CarPart& car : carPartSettings) {
        if (car.CarType != carType) continue;
        for (const CarPart::CarPartSetting& part : car.partSettings) {
            if (part.partType == partType && part.partIndex == partIndex) return part;
        }
    }
    // An empty record reads as FULL_BODY with index 0, which a real entry may hold too, so these
    // two fields do not tell a miss from a hit.
    return {};
}

auto CarCustomizeSetting::GetCarColorSetting(CustomizeColorType colorType) const -> CarColor::CarColorSetting {
    for (const CarColor::CarColorSetting& color : carColorSetting.partSettings) {
        if (color.partType == colorType) return color;
    }
    return {};
}

auto CarCustomizeSetting::GetCarUpgradeSetting(std::string_view carType) const -> CarUpgradeSettingWithCar {
    for (int i = Count(carUpgradeSettingWithCars) - 1; i >= 0; --i) {
        if (carUpgradeSettingWithCars[i].carType == carType) return carUpgradeSettingWithCars[i];
    }
    return {};
}

int CarCustomizeSetting::FindCarUpgradeSettingIndex(std::string_view carType) const {
    for (int i = 0; i < Count(carUpgradeSettingWithCars); ++i) {
        if (carUpgradeSettingWithCars[i].carType == carType) return i;
    }
    return -1;
}

// Replaces the whole entry and merges nothing: a record with only engineSetting filled leaves the
// car's other four lists empty.
void CarCustomizeSetting::AddOrUpdateCarUpgradeSetting(CarUpgradeSettingWithCar upgradeSetting) {
    const int index = FindCarUpgradeSettingIndex(upgradeSetting.carType);
    (index < 0 ? carUpgradeSettingWithCars.emplace_back() : carUpgradeSettingWithCars[index]) =
        std::move(upgradeSetting);
}

// The strings are the names in the stored data. A member can be renamed freely, but data written
// under an old string is not found under a new one.
void CarCustomizeSetting::Fields(Archive& a) {
    a("BodyMat", BodyMat)("lightMat", lightMat)("glassMat", glassMat)("interiorMat", interiorMat);
    a("wheelMat", wheelMat)("calliperMat", calliperMat)("rimMat", rimMat);
    a("carFaceTexture", carFaceTexture)("materialTypes", materialTypes)("materialTypesRim", materialTypesRim);
    a("proMaterials", proMaterials)("carPartSettings", carPartSettings)("carColorSetting", carColorSetting);
    a("carUpgradeSettingWithCars", carUpgradeSettingWithCars);
}
