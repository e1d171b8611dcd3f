// Makes a vehicle that drives well from a handful of measurements. Every setting can be changed afterwards.
#pragma once

#include <string>

#include "engine/math/Bounds.h"
#include "packages/vehicle_physics/TrailerHitch.h"
#include "packages/vehicle_physics/VehicleController.h"

namespace vehicle_physics {

enum class VehicleKind { Car, Forklift, Truck, Trailer };

// The vehicle's origin is on the ground, so a wheel's centre rests at (+-halfTrack, radius, z).
struct AxleSetup {
    float z = 0;
    float halfTrack = 0.78f;
    float radius = 0.33f;
    float width = 0.23f;
};

// The defaults are a 1,400 kg, 240 kW rear-drive coupe on sport tyres. Lengths are in metres, in the root's space.
struct VehicleSetup {
    VehicleKind kind = VehicleKind::Car;
    float mass = 1400;     // kg
    float power = 322;     // hp
    float topSpeed = 285;  // km/h at the limiter in top gear; sets the final drive
    float frontDrive = 0;  // the front axle's share of the torque
    engine::Vec3 centerOfMass{0, 0.45f, 0.05f};
    // From the front. A forklift steers with the second; a trailer's all stand behind its kingpin.
    std::vector<AxleSetup> axles{{.z = 1.35f}, {.z = -1.35f}};
    // Each becomes a box collider. Keep them 0.2 m off the ground, so that kerbs meet the wheels alone.
    std::vector<engine::Bounds> boxes{{{-0.9f, 0.22f, -2.2f}, {0.9f, 0.85f, 2.2f}},
                                      {{-0.7f, 0.85f, -1.2f}, {0.7f, 1.3f, 0.6f}}};
    // The tag is the root's, and so the first box's alone: a trigger counts the vehicle once. All boxes get the layer.
    std::string tag{};
    int layer = 0;
    // A truck's fifth wheel or a trailer's kingpin. Give both the same height.
    engine::Vec3 couplingPoint{};
    engine::Bounds stand{};  // a trailer's legs; when empty, they stand 2.6 m behind the kingpin
    SoundClips clips{};
    bool smokeAndMarks = true;
};

// Adds to a root that is still being built: Rigidbody, VehicleController (automatic gearbox), a truck's TrailerHitch, a
// trailer's TrailerCoupling with its "Stand", and the children "Colliders" and "Wheels". The wheels are "FL", "FR",
// "RL", "RR", "RL2"..., each with the children "Rotating" and "NonRotating", which are empty and wait for the wheel's
// models at their origin, and "Collider", with an empty mesh collider.
VehicleController& SetUpVehicle(engine::Object& root, const VehicleSetup& setup = {});

}  // namespace vehicle_physics
