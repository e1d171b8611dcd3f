// A pallet with its load. The origin is on the ground below its middle, and forks can enter from every side.
#pragma once

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace content {

// Types 1 to 14 are electronics, 15 to 25 food and 26 to 37 building materials.
inline constexpr int CargoTypeCount = 37;

struct CargoModel {
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Bounds load;                 // with the pallet's deck; 16 cm of air lie below it
    std::array<engine::Bounds, 4> feet;  // at the corners
};

// Both throw for an unknown type. The mesh is in its own colours, for kit::materials::Matte().
engine::MeshPtr CargoMesh(int type);
CargoModel BuildCargoModel(engine::Object& root, int type);

}  // namespace content
