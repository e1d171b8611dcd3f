// What the classic customisation needs besides the cars: materials, finishes, patterns and prices.
#pragma once

#include "engine/render/MaterialCodec.h"
#include "engine/storage/Assets.h"
#include "game/classic/core/records/CustomizeTypes.h"
#include "game/classic/core/records/ProMaterial.h"

// A lookup that finds nothing gives an empty record.
class CarCustomizeSetting : public engine::Asset {
public:
    static constexpr std::string_view Path = "classic/CarCustomizeSetting";

    // One name for two separate resources, a texture and a sprite; both pointers are empty until
    // they are filled.
    struct CarCustomizeFaceTexture {
        std::string texName;
        engine::TexturePtr carFaceTexture;
        engine::SpritePtr carFaceTextureUI;

        void Fields(engine::Archive& a) {
            a("texName", texName)("carFaceTexture", carFaceTexture)("carFaceTextureUI", carFaceTextureUI);
        }
    };

    // A finish: the shader's "_Metallic", "_Specular" and "_Coat".
    struct MaterialType {
        std::string name;
        // In the order of the shader values above: smot goes with "_Specular" and quad with
        // "_Coat".
        float metalic = 0, smot = 0, quad = 0;

        void Fields(engine::Archive& a) { a("name", name)("metalic", metalic)("smot", smot)("quad", quad); }
    };

    struct ProMatType {
        std::string name;
        ProMaterial proMat;
        engine::MaterialPtr baseMaterial;

        void Fields(engine::Archive& a) { a("name", name)("proMat", proMat)("baseMaterial", baseMaterial); }
    };

    // Parts are listed per car type. Within an entry a part is found by partType and partIndex
    // together, and the first match wins if a pair occurs twice.
    struct CarPart {
        // One item of a price, used for parts and colours alike. They hold lists of these, so a
        // price can combine several item types.
        struct BuyInfo {
            std::string ItemType;
            int amount = 0;

            void Fields(engine::Archive& a) { a("ItemType", ItemType)("amount", amount); }
        };
        struct CarPartSetting {
            CustomizePartType partType{};
            int partIndex = 0;
            // Also empty in the record that a failed lookup returns, so an empty list does not
            // prove that the part is listed.
            std::vector<BuyInfo> buyInfos;

            void Fields(engine::Archive& a) { a("partType", partType)("partIndex", partIndex)("buyInfos", buyInfos); }
        };

        std::string CarType;
        std::vector<CarPartSetting> partSettings;

        void Fields(engine::Archive& a) { a("CarType", CarType)("partSettings", partSettings); }
    };

    // Unlike CarPart this has no car type: one list of colour prices serves all cars, which is why
    // GetCarColorSetting asks for none.
    struct CarColor {
        struct CarColorSetting {
            // A CustomizeColorType in spite of its name, and stored as "partType" as well.
            CustomizeColorType partType{};
            std::vector<CarPart::BuyInfo> buyInfos;

            void Fields(engine::Archive& a) { a("partType", partType)("buyInfos", buyInfos); }
        };

        std::vector<CarColorSetting> partSettings;

        void Fields(engine::Archive& a) { a("partSettings", partSettings); }
    };

    // The price of one stage.
    struct CarUpgradeSetting {
        // Stored on its own, apart from the entry's position in its list; nothing in this class
        // keeps the two equal.
        int index = 0;
        // Stored as "itemType", whereas BuyInfo uses "ItemType", so the two records do not share a
        // format.
        std::string itemType;
        int amount = 0;

        void Fields(engine::Archive& a) { a("index", index)("itemType", itemType)("amount", amount); }
    };

    // The upgrade prices of one car, in five independent lists that may differ in length.
    struct CarUpgradeSettingWithCar {
        std::string carType;
        std::vector<CarUpgradeSetting> engineSetting, diffSetting, susSetting, brakeSetting, airSetting;

        void Fields(engine::Archive& a) {
            a("carType", carType)("engineSetting", engineSetting)("diffSetting", diffSetting);
            a("susSetting", susSetting)("brakeSetting", brakeSetting)("airSetting", airSetting);
        }
    };

    engine::MaterialPtr BodyMat, lightMat, glassMat, interiorMat, wheelMat, calliperMat, rimMat;
    std::vector<CarCustomizeFaceTexture> carFaceTexture;
    // Two separate lists of finishes: an index into one means nothing in the other.
    std::vector<MaterialType> materialTypes, materialTypesRim;
    std::vector<ProMatType> proMaterials;
    std::vector<CarPart> carPartSettings;
    CarColor carColorSetting;
    std::vector<CarUpgradeSettingWithCar> carUpgradeSettingWithCars;

    CarPart::CarPartSetting GetCarPartSetting(std::string_view carType, CustomizePartType partType,
                                              int partIndex) const;
    // A miss has the partType BODY, the enum's first value, and no buyInfos.
    CarColor::CarColorSetting GetCarColorSetting(CustomizeColorType colorType) const;
    // The last entry of that car type.
    CarUpgradeSettingWithCar GetCarUpgradeSetting(std::string_view carType) const;
    // The first entry of that car type, or -1.
    int FindCarUpgradeSettingIndex(std::string_view carType) const;
    // Overwrites the first entry of that car type, or appends one if there is none.
    void AddOrUpdateCarUpgradeSetting(CarUpgradeSettingWithCar upgradeSetting);

    // A new member needs a line in here as well, or it is neither saved nor loaded.
    void Fields(engine::Archive& a) override;
};
