// Wheels: tyre, rim, disc and calliper, each with its blend shapes. All are modelled at a radius of 0.35 m, with the
// axle along x and the outer face towards +x.
#pragma once

#include "engine/core/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content {

// Tyres have the blend shapes {BS_Width, BS_Size} and brakes {BS_Size, BS_Width} in both generations. Rims have
// {width, size, offset} in the classic one and {size, width, offset} in the newer garage.
enum class Generation { Classic, Garage };

inline constexpr float ModelledWheelRadius = 0.35f;
inline constexpr float NarrowestTyre = 0.165f, WidestTyre = 0.305f;  // at the weights 0 and 100

struct WheelPlace {
    engine::Vec3 centre;  // in the vehicle's space, at rest
    float radius = 0;
    float width = 0;
};

// <hub: FL, FR, RL or RR>
//     Spinning > Rotation Mesh > Tyre Paint(Wheel), Rim Mount > Rim Paint(Rim)
//     Steering > Non Rotation Mesh > Disc, Caliper Paint(Caliper)
// Every object below the hub lies at its parent's origin. The two "Mesh" objects are scaled to the wheel's radius.
struct WheelModel {
    WheelPlace place;
    engine::Ref<engine::Object> hub, spinning, steering, rotationMesh, nonRotationMesh;
    engine::Ref<engine::Object> rimMount;  // turned over on the left, so one rim fits both sides
    engine::Ref<engine::SkinnedMeshRenderer> tyre, disc, caliper;
    engine::Ref<engine::SkinnedMeshRenderer> rim;  // none without a rim id
};

struct WheelLook {
    Generation generation = Generation::Classic;
    std::string rim;
    float rimSize = 0.5f;  // 0..1; the newer garage always starts from 0.5
};

WheelModel BuildWheel(engine::Object& parent, std::string name, const WheelPlace& place, const WheelLook& look);

// Puts the renderer on the root itself, and names that "Rim Paint(Rim)".
engine::SkinnedMeshRenderer& BuildRim(engine::Object& root, std::string_view rim, Generation generation);
engine::Template RimTemplate(std::string_view rim, Generation generation);

}  // namespace content
