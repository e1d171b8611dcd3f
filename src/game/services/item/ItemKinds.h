// The kinds of item besides cars and their body parts.
#pragma once

#include "engine/math/Color.h"
#include "game/services/GarageUIState.h"
#include "game/services/item/CarStats.h"
#include "game/services/item/CarTrait.h"

namespace Talvoric::Service::Item {

enum class RewardVisualType { Visual2D, Visual3D };

struct ContainerRewardEntry {
    const ItemTrait* item = nullptr;
    int min = 1;
    int max = 1;
    float weight = 1;

    std::string id() const { return item ? item->id : std::string(); }
    // The asset's name, not its display title.
    std::string title() const { return item ? item->assetName : std::string(); }
    engine::SpritePtr icon() const { return item ? item->icon : nullptr; }

    // What the shop and the reel show: the above, or else the best that the item has.
    std::string ShownTitle() const;
    engine::SpritePtr ShownIcon() const;

    void Fields(engine::Archive& a);
};

// A loot container.
class ContainerTrait final : public ItemTrait {
public:
    GarageUIState state = GarageUIState::Home;  // the list that shows it: ForYou, Special or Warehouse
    bool showInContainerLists = true;
    std::vector<ContainerRewardEntry> rewards;

    void Fields(engine::Archive& a) override;
};

// A currency pack.
class CurrencyTrait final : public ItemTrait {
public:
    std::vector<Save::CurrencyAmount> rewards;

    void Fields(engine::Archive& a) override;
};

// A vinyl, also called a skin.
class VinilsTrait : public ItemTrait {
public:
    std::string carId;
    engine::TexturePtr skinTexture;
    CarTrait::PaintSlotId slot = CarTrait::PaintSlotId::Body;
    const CarTrait* carTrait = nullptr;
    Save::CurrencyType currency = Save::CurrencyType::Money;
    bool isFree = false;

    void Fields(engine::Archive& a) override;
};

class PaintPatternTrait final : public ItemTrait {
public:
    engine::TexturePtr patternTexture;
    bool applyAsPaintTexture = true;
    bool overrideMetallic = false;
    float metallic = 0;
    bool overrideSmoothness = false;
    float smoothness = 0.5f;

    void Fields(engine::Archive& a) override;
};

class CarWrapTrait final : public ItemTrait {
public:
    engine::TexturePtr wrapTexture;
    std::string targetToken = "Wrap";
    float intensity = 1;
    engine::Color tint = engine::Color::White;

    void Fields(engine::Archive& a) override;
};

class ColorTrait final : public ItemTrait {
public:
    void Fields(engine::Archive& a) override { ItemTrait::Fields(a); }
};

class TextureTrait : public ItemTrait {
public:
    engine::TexturePtr skin;

    void Fields(engine::Archive& a) override;
};

}  // namespace Talvoric::Service::Item

enum class PerformanceCategory { Engine, Differential, Suspension, Brake, Air };
ENUM_NAMES(PerformanceCategory, Engine, Differential, Suspension, Brake, Air)

// One level of one performance category of one car, or of every car when it names none.
class CarPerformanceUpgradeTrait final : public Talvoric::Service::Item::ItemTrait {
public:
    const Talvoric::Service::Item::CarTrait* car = nullptr;
    PerformanceCategory category = PerformanceCategory::Engine;
    int levelIndex = 0;  // 0 is the stock level
    engine::Color backgroundColor = engine::Color::Black;
    Talvoric::Service::Signal::CarStats statBonus;
    const engine::Asset* physicsProfileBonus = nullptr;  // a CarPhysicsProfile of differences

    void Fields(engine::Archive& a) override;
};

// A texture for the tyres.
class WheelTrait final : public Talvoric::Service::Item::ItemTrait {
public:
    engine::TexturePtr texture;
    std::string brand;
    std::string model;
    std::string showId;

    void Fields(engine::Archive& a) override;
};

class RimTrait final : public Talvoric::Service::Item::ItemTrait {
public:
    engine::Template prefab;
    std::string brand;
    std::string model;
    std::string showId;

    void Fields(engine::Archive& a) override;
};
