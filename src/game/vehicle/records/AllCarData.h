// The classic generation's car catalogue. A car's place in it is its catalogue index.
#pragma once

#include "engine/core/Template.h"
#include "engine/storage/Assets.h"
#include "game/classic/core/records/CustomizeTypes.h"
#include "game/vehicle/records/CarCustomizeData.h"
#include "game/vehicle/records/CarUpgradeData.h"

class AllCarData : public engine::Asset {
public:
    static constexpr std::string_view Path = "classic/AllCarData";

    struct CarData {
        // A part that is forced on the car's look.
        struct ShowData {
            CustomizePartType type{};
            int index = 0;

            void Fields(engine::Archive& a) { a("type", type)("index", index); }
        };

        std::string carMark, carModel;
        engine::Template assetReference;
        std::string type;      // its item type in the inventory
        std::string baseType;  // under which its prices and vinyls are listed
        CarCustomizeData defaultCustomizeData;
        CarUpgradeData defaultCarUpgradeData;
        std::vector<ShowData> showData;
        bool isSpecialCar = false;

        std::string carName() const { return carMark + " " + carModel; }
        void Fields(engine::Archive& a) {
            a("carMark", carMark)("carModel", carModel)("assetReference", assetReference)("type", type);
            a("baseType", baseType)("defaultCustomizeData", defaultCustomizeData);
            a("defaultCarUpgradeData", defaultCarUpgradeData)("showData", showData)("isSpecialCar", isSpecialCar);
        }
    };

    std::vector<CarData> cars;

    void Fields(engine::Archive& a) override { a("cars", cars); }
};
