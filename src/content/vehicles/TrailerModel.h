// The two trailers that the player loads. The origin is on the ground below the middle of the deck; z points to the
// truck. All measurements are in the root's space unless they say otherwise.
#pragma once

#include "content/vehicles/WheelModel.h"

namespace content {

struct TrailerDoor {
    engine::Ref<engine::Object> hinge;  // shut while it is not turned
    engine::Vec3 openEuler;
    engine::Bounds leaf;  // in the hinge's space
};

struct TrailerCurtain {
    engine::Ref<engine::SkinnedMeshRenderer> cloth;  // blend shape 0 gathers it at the front
    std::array<engine::Bounds, 3> stages;            // what it covers at the weights 0, 50 and 100
};

struct TrailerModel {
    std::vector<WheelModel> wheels;      // left, then right, from the front axle on
    std::vector<engine::Bounds> solids;  // the deck first, then walls and roof
    engine::Bounds loadSpace;
    engine::Vec3 kingpin;              // level with the truck's hitch
    engine::Ref<engine::Object> legs;  // to hide while it is coupled
    engine::Bounds legsSolid;
    engine::Ref<engine::MeshRenderer> lamps;
    std::vector<TrailerDoor> doors;        // box trailer: the main door, then the left and right inner door
    std::vector<TrailerCurtain> curtains;  // curtain trailer: left, right
};

// 9 m long. Its outer door swings up out of the way of a forklift.
TrailerModel BuildBoxTrailerModel(engine::Object& root);
// 13 m long, and loaded from the sides.
TrailerModel BuildCurtainTrailerModel(engine::Object& root);

}  // namespace content
