// Builds the look of a player's car or of the truck, and says where everything is that the game has to wire.
#pragma once

#include "content/vehicles/Catalogue.h"
#include "content/vehicles/WheelModel.h"

namespace content {

struct CarOptions {
    Generation generation = Generation::Classic;
    bool withRims = true;  // the factory's, in the mounts
};

// <root: origin on the ground between the axles>
//     Body
//         Paint(Color), Chrome, Trim, Lamps, Paint(Glass), ShadowMesh
//         Parts/<slot>/Type1..Type3 > Paint(Color), Chrome, Trim; only Type1 is active
//         Steering Column > Steering Wheel
//     Wheels > FL, FR, RL, RR
//     Exhaust (one for each pipe), Contact Shadow
struct CarModel {
    engine::Ref<engine::Object> body;
    // By PartSlot, then by variant. The truck has only the stock ones.
    std::array<std::vector<engine::Ref<engine::Object>>, SlotIds.size()> parts;
    std::vector<engine::Ref<engine::MeshRenderer>> painted;  // those of every variant too
    engine::Ref<engine::MeshRenderer> glass, lamps;          // take OwnMaterial() to tint or light them
    engine::Ref<engine::MeshRenderer> shadow, contactShadow;
    engine::Ref<engine::Object> steeringWheel;          // a positive turn about its own z steers right
    std::array<WheelModel, 4> wheels;                   // FL, FR, RL, RR
    std::vector<engine::Ref<engine::Object>> exhausts;  // at each mouth, heading as the car does

    // In the root's space.
    engine::Vec3 driversEye;
    engine::Bounds bounds;    // of the stock car with its wheels
    engine::Bounds collider;  // a box over the body, clear of the road
    std::optional<engine::Vec3> hitch;
    std::optional<engine::Bounds> cab;  // the truck's, above `collider`, which stays below the hitch
    // How far the wheels should move out, in metres, to fill each fender variant.
    std::array<float, VariantCount> fenderOffsets{};

    void Fit(PartSlot slot, int variant) const;
};

// Name, factory colour and rim are in VehicleDescription::Of(id).
CarModel BuildCarModel(engine::Object& root, std::string_view id, const CarOptions& options = {});
// From the body: "Parts/hood/Type1" for variant 0.
std::string PartPath(PartSlot slot, int variant);

}  // namespace content
