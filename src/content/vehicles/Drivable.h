// What the vehicles that the player drives are put together from.
#pragma once

#include <span>

#include "content/vehicles/WheelModel.h"
#include "game/vehicle/walking/GameModeManager.h"
#include "packages/vehicle_physics/VehicleSetup.h"

namespace content {

// One axle for each pair of wheels.
std::vector<vehicle_physics::AxleSetup> AxlesOf(std::span<const WheelModel> wheels);
// Hangs the models on the vehicle's wheels.
void FitWheels(vehicle_physics::VehicleController& vehicle, std::span<const WheelModel> wheels);

// Keeps a contact shadow level while the body leans.
void KeepOnRoad(engine::Object& contactShadow, vehicle_physics::VehicleController& vehicle);

// In the vehicle's space.
struct DriversPlace {
    engine::Vec3 eye;
    float eyePitch = 4;     // degrees
    engine::Vec3 followed;  // by the chase cameras
    engine::Bounds body;    // where the walker is offered a way in
    engine::Ref<engine::Object> steeringWheel;
    CarUIType controls = CarUIType::Car;
};
// Lets the player get in and drive: cameras, the way in, the mark on the map, and what events and traffic need.
void MakeDrivable(vehicle_physics::VehicleController& vehicle, const DriversPlace& place);

}  // namespace content
