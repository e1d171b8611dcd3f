/*
 * Keeps each car's vinyl pictures, with the car type and the number both read from names such as
 * "car-a-12".
 */
#include "game/classic/core/records/CarCustomizeUISetting.h"

#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

// The number is the third piece: "car-a-12" gives 12, while "car-12" has only two pieces and gives
// nothing.
std::optional<int> VinylNumber(std::string_view name) {
    const std::vector<std::string> pieces = Split(name, '-');
    return pieces.size() < 3 ? std::nullopt : ParseInt(pieces[2]);
}

}  // namespace

CarCustomizeUISetting::CarUIData CarCustomizeUISetting::GetCarUIData(std::string_view carType) const {
    const CarUIData* car = FindIf(carsUIData, [&](const CarUIData& entry) { return entry.carType == carType; });
    return car ? *car : CarUIData{};
}

void CarCustomizeUISetting::AddVinils(std::string_view data, const SpritePtr& vinils) {
    // Checked before any list is touched, so a bad name throws and changes nothing.
    const std::optional<int> number = VinylNumber(data);
    if (!number) throw std::invalid_argument("A vinyl is named car-anything-number, not " + std::string(data));
    const std::string carType = Split(data, '-').front();
    bool filed = false;
    for (CarUIData& car : carsUIData) {
        if (car.carType != carType) continue;
        for (SpritePtr& sprite : car.vinisls) {
            if (!sprite || VinylNumber(sprite->name) != number) continue;
            sprite = vinils;
            filed = true;
        }
        // Tests the old value and leaves the flag set, so the picture is appended once at most,
        // even if the car has several entries, and no new car is added below.
        if (!std::exchange(filed, true)) car.vinisls.push_back(vinils);
    }
    if (!filed) carsUIData.push_back({carType, {vinils}});
}
