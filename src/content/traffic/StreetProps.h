// The living furniture of a sector. Poses are in the parent's space, on the ground. See also Cargo.h and RoadEvents.h.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/traffic-system/Scripts/TrafficTypes.h"

namespace content {

// Its arm reaches 2.2 m along z, over the road. It is listed in the sector's SectorController, added when missing.
void AddStreetLight(engine::Object& sector, const engine::Pose& place, bool alwaysOn = false);
// Keep it 1 m clear of every lane: traffic that touches a parked vehicle vanishes.
void AddParkedVehicle(engine::Object& sector, const engine::Pose& place,
                      Dorvu::VehicleCategory category = Dorvu::VehicleCategory::Car);

// 5 m by 2.5 m, on a wall that faces along z; the pose is the middle of its lower edge.
void AddGraffiti(engine::Object& parent, const engine::Pose& place, engine::Color color);
// 42 m to the hub, facing along z.
void AddWindTurbine(engine::Object& parent, const engine::Pose& place);
// A turning, pulsing shop sign on a 7 m pole.
void AddSpinningSign(engine::Object& parent, const engine::Pose& place, engine::Color color);
// Chevrons for the outside of a bend, facing along z and running to the driver's left or right.
void AddChevronBoard(engine::Object& parent, const engine::Pose& place, Dorvu::Direction towards);
// A lamp that sweeps to and fro along a bar 4 m wide, for gates and roofs.
void AddSweepingLamp(engine::Object& parent, const engine::Pose& place);
// Bobs on water.
void AddBuoy(engine::Object& parent, const engine::Pose& place);
// Hangs 7 m below the place on a cable, and sways with the wind.
void AddCraneHook(engine::Object& parent, const engine::Pose& place);
// Bursts 70 m above the place.
void AddFireworks(engine::Object& parent, const engine::Pose& place, engine::Color color);
// A beam with a pin on top that grows with the distance, to steer by.
void AddLandmarkBeam(engine::Object& parent, const engine::Pose& place, engine::Color color);

}  // namespace content
