// A car of the catalogue, with its body parts and what can be painted on it.
#pragma once

#include "game/services/item/ItemTrait.h"

namespace Talvoric::Service::Item {

class ContainerTrait;

enum class CarClass { D, C, B, A, S, GT };
ENUM_NAMES(CarClass, D, C, B, A, S, GT)

// Parts of other slots that are bought and fitted together.
struct FullBody {
    std::vector<const CarPartTrait*> body;

    void Fields(engine::Archive& a);
};

// One variant of one body-part slot of one car. Left blank, its id is made by the catalogue: "car:slot:variant".
class CarPartTrait final : public ItemTrait {
public:
    const CarTrait* car = nullptr;
    std::string slotId;
    std::string variantId;
    engine::Template carPrefab;
    std::string variantRootPath;
    int priceSoft = 0;
    int priceHard = 0;
    std::vector<Item::FullBody> FullBody;  // not empty for a full-body kit

    void Fields(engine::Archive& a) override;
};

struct CarPartSlotCatalog {
    std::string slotId;
    std::string displayName;
    engine::SpritePtr slotIcon;
    std::vector<CarPartTrait*> variants;

    void Fields(engine::Archive& a);
};

struct VariantRef {
    std::string id;
    std::string path;

    void Fields(engine::Archive& a) { a("id", id)("path", path); }
};

// Where a slot's objects are in the car's template. Paths are relative to the part applier's object.
struct ModSlot {
    std::string slotId;
    std::string slotRootPath;
    std::vector<VariantRef> variants;

    void Fields(engine::Archive& a) { a("slotId", slotId)("slotRootPath", slotRootPath)("variants", variants); }
};

struct TransformPathRef {
    std::string key;
    std::string path;

    void Fields(engine::Archive& a) { a("key", key)("path", path); }
};

class CarTrait final : public ItemTrait {
public:
    enum class PaintSlotId { Body, Wheel, Rim, Glass, Caliper, Other = 99 };
    enum class PaintRegion { All, Front, Rear };

    struct PaintOption {
        std::string id;
        engine::TexturePtr paintTexture;

        void Fields(engine::Archive& a);
    };

    struct PaintProfile {
        std::string profileId = "default";
        std::string displayName = "Default";
        engine::SpritePtr icon;
        std::string targetToken = "Paint(Color)|Paint(MatPlastic)|Paint(LightPlastic)|Paint(ShinyPlastic)";
        bool allowHSV = true;
        std::vector<std::string> allowedPaintOptionIds;
        std::string defaultPaintOptionId;

        void Fields(engine::Archive& a);
    };

    struct PaintSlot {
        PaintSlotId slotId = PaintSlotId::Body;
        std::vector<PaintProfile> profiles;
        engine::TexturePtr fallbackMask;

        void Fields(engine::Archive& a);
    };

    std::string carId;
    std::string brand;
    std::string model;
    std::string showId;
    CarClass carClass = CarClass::C;
    float maxSpeed = 200;      // km/h
    float accel0To100 = 6.5f;  // seconds
    std::vector<CarPartSlotCatalog> partCatalog;
    std::vector<TransformPathRef> wheelPoints;
    std::vector<TransformPathRef> lightPoints;
    std::vector<ModSlot> modSlots;
    const engine::Asset* physicsProfile = nullptr;   // a CarPhysicsProfile, which the services never look into
    const ContainerTrait* containerTrait = nullptr;  // advertised while this car is selected
    std::vector<PaintSlot> paintSlots;
    std::vector<PaintOption> paintOptions;

    // What the save knows the car by: its `id`, else its `carId`.
    std::string Key() const;
    // Brand and model, or "Car" without either.
    std::string GetDisplayName() const;
    std::string GetDisplayTitle() const override { return GetDisplayName(); }
    engine::SpritePtr GetIcon() const override { return icon; }
    engine::Template GetPreviewPrefab() const override { return previewPrefab; }

    const PaintOption* GetPaintOption(const std::string& optionId) const;
    const PaintSlot* GetPaintSlot(PaintSlotId slotId) const;
    // Falls back on the slot's first profile.
    const PaintProfile* GetPaintProfile(PaintSlotId slotId, const std::string& profileId) const;

    void Fields(engine::Archive& a) override;
};

ENUM_NAMES(CarTrait::PaintSlotId, Body, Wheel, Rim, Glass, Caliper, Other)
ENUM_NAMES(CarTrait::PaintRegion, All, Front, Rear)

}  // namespace Talvoric::Service::Item
