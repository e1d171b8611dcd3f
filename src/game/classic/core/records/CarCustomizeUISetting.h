// The pictures of the classic customisation's vinyls, rims and wheels.
#pragma once

#include "engine/render/ResourceCodecs.h"
#include "engine/storage/Assets.h"

class CarCustomizeUISetting : public engine::Asset {
public:
    static constexpr std::string_view Path = "classic/CarCustomizeUISetting";

    struct CarUIData {
        std::string carType;
        std::vector<engine::SpritePtr> vinisls;  // each named "car-anything-number"

        void Fields(engine::Archive& a) { a("carType", carType)("vinisls", vinisls); }
    };

    std::vector<CarUIData> carsUIData;
    std::vector<engine::SpritePtr> rimsSprite, wheelsSprite;  // in the order of the variants

    // Empty for an unknown car.
    CarUIData GetCarUIData(std::string_view carType) const;
    // Files a picture under the car and number that `data` names, in place of any with that number.
    void AddVinils(std::string_view data, const engine::SpritePtr& vinils);

    void Fields(engine::Archive& a) override {
        a("carsUIData", carsUIData)("rimsSprite", rimsSprite)("wheelsSprite", wheelsSprite);
    }
};
