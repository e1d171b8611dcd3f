// The gifts of the city: their models, their odds and their places.
#include <fmt/core.h>

#include "content/events/EventParts.h"
#include "content/events/Events.h"
#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "content/kit/screen/Theme.h"
#include "content/maps/Maps.h"
#include "engine/physics/Collider.h"
#include "game/classic/core/inventory/InventoryItem.h"
#include "game/missions/world/GiftManager.h"

using namespace engine;
using kit::Shape;
namespace theme = kit::theme;

namespace content {
namespace {

constexpr float SeenFrom = 150;  // m

// Saved games know a place by this, so it may depend on nothing but the place's number.
std::string GiftId(int place) {
    // The number fills the last four hex digits: place 26 ends in 001a. Reordering the places
    // would therefore swap their ids.
    return fmt::format("7c1e52a4-93d6-4b0f-a8e1-5f20c6d3{:04x}", place);
}

// Each is modelled upright.
Shape Banknotes() {
    Shape notes = kit::Box({}, {1.5f, 0.8f, 0.36f}).Tint(theme::Money);
    // The band is 4 cm larger in height and depth, so it stands 2 cm proud of the notes on each
    // side instead of sharing their faces.
    return notes.Add(kit::Box({}, {0.36f, 0.84f, 0.4f}).Tint(theme::Ink));
}

Shape Coin() {
    Shape coin = kit::Cylinder({0, 0, -0.09f}, {0, 0, 0.09f}, 0.65f, 14).Tint(theme::Gold);
    // The six-sided emblem is thicker than the coin and so stands out 2 cm on both faces.
    return coin.Add(kit::Cylinder({0, 0, -0.11f}, {0, 0, 0.11f}, 0.42f, 6).Tint(theme::Accent));
}

Shape KeyModel() {
    Shape key = kit::Cylinder({0, 0.45f, -0.08f}, {0, 0.45f, 0.08f}, 0.36f, 8);
    key.Add(kit::Box({0, -0.3f, 0}, {0.18f, 0.9f, 0.14f}));
    return key.Add(kit::Box({0.2f, -0.65f, 0}, {0.3f, 0.14f, 0.14f}).Repeat({0, 0.26f, 0}, 2)).Tint(theme::Info);
}

GiftManager::GiftItemData Gift(const std::string& type, int amount, int weight, Shape (*model)(), Color color) {
    // Captures by value, because the template runs it after Gift has returned and the reference to
    // type may be gone.
    const auto build = [=](Object& root) {
        root.Add<SphereTrigger>(2.2f, Vec3::Up).hiddenFromQueries = true;
        auto& gift = root.Add<GiftItem>();
        gift.itemType = type;
        gift.itemAmount = amount;

        // Currencies spin about the pivot's z and the rest about its x, so that axis is made to point up.
        const bool isCurrency = type == item_types::Money || type == item_types::KaCoin;
        const Quat tilt = isCurrency ? Quat::Euler(-90, 0, 0) : Quat::Euler(0, 0, 90);
        // The mesh is turned by the inverse and the object by the tilt, so the two cancel out: the
        // model looks upright while its spin axis points up. The cache key is the type alone, so
        // gifts of one type must share a model, as both money gifts do.
        const MeshPtr mesh = kit::CachedMesh("events/gift/" + type, [=] { return model().Turn(tilt.Inverse()); });
        MeshRenderer& item = kit::Solid(root, "Item", mesh, kit::materials::Glow(), {0, 1.3f, 0});
        item.transform().SetLocalRotation(tilt);
        item.shadowCasting = ShadowCasting::Off;
        item.drawDistance = SeenFrom;
        gift.rotateObj = item.transform();
        AddGlow(root, "Light", LightFence(CirclePath(1.2f), 1.1f, color.WithAlpha(0.6f))).drawDistance = SeenFrom;
    };
    return {Template("Gift", build), weight};
}

}  // namespace

void SetUpGifts(GiftManager& manager, const MapData& map) {
    // The weights add up to 100, so each can be read as a percentage: 72 for money, 22 for a coin
    // and 6 for a key.
    manager.items = {Gift(item_types::Money, 250, 50, Banknotes, theme::Money),
                     Gift(item_types::Money, 750, 22, Banknotes, theme::Money),
                     Gift(item_types::KaCoin, 1, 22, Coin, theme::Gold),
                     Gift(item_types::KeyBasic, 1, 6, KeyModel, theme::Info)};
    int place = 0;
    for (const Pose& pose : map.Poses("Gift")) {
        Object& icon = AddAt(manager.object(), "GiftIcon", pose);
        AddMapIcon(icon, "hud/gift", 24);
        manager.miniMapObjs.emplace_back(icon.Add<GiftMapObj>());
        // The number rises with the order of the map's places, which makes the icon's id equal to
        // that of the sector at the same place.
        manager.miniMapObjs.back()->id = GiftId(place++);
    }
}

void AddGiftPlaces(Object& chunk) {
    int place = 0;
    // Must walk the same list in the same order as SetUpGifts, or icons and sectors would no
    // longer share ids.
    for (const Pose& pose : CityData().Poses("Gift")) {
        chunk.AddChild("GiftPlace", pose.position).Add<GiftSector>(GiftId(place++));
    }
}

}  // namespace content
