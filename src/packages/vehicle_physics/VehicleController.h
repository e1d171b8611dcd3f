// A wheeled vehicle: car, forklift, truck or trailer. It goes on the object of its Rigidbody; see SetUpVehicle.
#pragma once

#include <array>
#include <vector>

#include "engine/physics/Effector.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle_physics/Brakes.h"
#include "packages/vehicle_physics/Clutch.h"
#include "packages/vehicle_physics/Differential.h"
#include "packages/vehicle_physics/Engine.h"
#include "packages/vehicle_physics/Gearbox.h"
#include "packages/vehicle_physics/Lights.h"
#include "packages/vehicle_physics/Sounds.h"
#include "packages/vehicle_physics/SpinGuard.h"
#include "packages/vehicle_physics/Steering.h"
#include "packages/vehicle_physics/TractionControl.h"
#include "packages/vehicle_physics/WheelGroup.h"

namespace vehicle_physics {

class TrailerHitch;

// Disabled, it stays on its springs with the brakes on and hears no input. Enabling it starts the engine.
class VehicleController : public engine::Component, public engine::Effector {
public:
    // Input is merged, and visuals and sounds are set, before the game's own frame callbacks.
    static constexpr int ExecutionOrder = -500;
    static constexpr int FrontDifferential = 0, RearDifferential = 1, CentreDifferential = 2;

    engine::Ref<engine::Rigidbody> body;
    // Left then right of each axle, from the front.
    std::vector<engine::Ref<Wheel>> wheels;
    // From the front. The first two can be driven.
    std::vector<WheelGroup> wheelGroups;
    std::array<Differential, 3> differentials{{{}, {}, {.bias = 0}}};
    VehicleInput input;
    Engine engine;
    Clutch clutch;
    Gearbox gearbox;
    Steering steering;
    Brakes brakes;
    SpinGuard spinGuard;
    TractionControl tractionControl;
    Lights lights;
    Sounds sounds;
    engine::Ref<TrailerHitch> hitch;

    float dragArea = 0.7f;  // m^2: frontal area times drag coefficient
    // Where cornering forces act, from the road (0) up to the centre of mass (1). Higher leans and tips less.
    float rollCentre = 0.25f;
    // A trailer has no engine and hears no providers: it brakes with the vehicle that tows it, and is parked without.
    bool isTrailer = false;
    engine::Ref<VehicleController> towedBy;

    // Along its own forward axis, in m/s.
    float Speed() const { return std::abs(SignedSpeed()); }
    float SignedSpeed() const;
    float VelocityMagnitude() const { return body->Velocity().Length(); }
    // Degrees from its heading to its direction of travel, positive to the right; 0 at walking pace.
    float DriftAngle() const;
    // True when every wheel is on the ground.
    bool IsGrounded() const;
    // That of the trailer which it tows, or of the vehicle which tows it.
    engine::Ref<engine::Rigidbody> CoupledBody() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Act(float dt) override;

private:
    struct Pedals {
        float drive = 0, brake = 0, handbrake = 0;
        bool parked = false;
    };

    Pedals ReadPedals() const;
    Gearbox::Speeds DrivenSpeeds() const;
    float SlideAngle() const;
    float RevLimit(float roadSpeed) const;
    void StepControls(float dt);
    void SteerWheels(float dt);
    void AddBodyForces(engine::BodyMotion& motion, float dt);

    Pedals pedals;
    float previousDriftAngle = 0;
};

}  // namespace vehicle_physics
