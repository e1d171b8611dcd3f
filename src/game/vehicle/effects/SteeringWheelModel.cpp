/*
 * Finds the vehicle controller above it once and then turns the wheel each frame by the steering
 * angle.
 */
#include "game/vehicle/effects/SteeringWheelModel.h"

#include "engine/core/Log.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

void SteeringWheelModel::OnCreate() {
    vc = GetInParents<vehicle_physics::VehicleController>();
    if (!vc) {
        Log::Warning("SteeringWheelModel için VehicleController bulunamadı! Lütfen aracın içinde olduğuna emin olun.");
    }
    initialRotation = transform().LocalRotation();
}

void SteeringWheelModel::OnUpdate() {
    if (!vc) return;
    const float degrees = vc->steering.Angle() * maxSteeringAngle;
    // Working from the resting rotation keeps turns from piling up; an angle of 2 degrees gives
    // 300 at the default ratio.
    transform().SetLocalRotation(initialRotation * Quat::AngleAxis(degrees, rotationAxis.Normalized()));
}
