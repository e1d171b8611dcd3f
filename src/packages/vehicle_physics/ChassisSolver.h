// Works out, for one physics step, what springs, tyres, brakes and driveline do to a vehicle's body.
//
// The ground is probed once. The step is then cut into sub-steps, in which body, wheels and engine trade impulses.
// Clutch, differentials and brakes are friction: each applies the impulse that would end its slipping, clamped to what
// it can carry, and so can never overshoot. Each starts from its impulse of the sub-step before, which lets a chain
// from engine to road settle although every link is visited once, and lets a braked vehicle hold a slope exactly.
//
// A tyre at sliding speed v gives the impulse P(v), read from its slip curve. Taken as the damper c = P / |v| and
// integrated backward, with m for the speed that a unit of impulse adds, its impulse goes from L to
//
//     L' = (L m - v) / (m + 1 / c)
//
// which is a weighted mean of L and the full -P: it neither exceeds the tyre's limit nor reverses the sliding. As the
// wheel comes to rest 1 / c goes to zero and the tyre becomes a plain constraint, so there is no special case for that.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/physics/Physics.h"
#include "packages/vehicle_physics/VehicleController.h"

namespace vehicle_physics {

class ChassisSolver {
public:
    static constexpr int MostWheels = 12;

    struct Braking {
        float pedal = 0, handbrake = 0;
        // Every wheel is held with the full torque.
        bool parked = false;
    };

    ChassisSolver(VehicleController& vehicle, engine::BodyMotion& motion, Braking braking, float dt);
    // Leaves the body's new velocity in the motion, without what its accelerations will add.
    void Solve();

private:
    // A wheel for the length of the step. Impulses and their limits are per sub-step.
    struct Corner {
        Wheel* wheel = nullptr;
        float radius = 0, mobility = 0, spin = 0;
        float driveShare = 0;
        // The tyre's, kept at hand for the sub-steps: its slip curve, and its stiffness sideways and forward.
        const engine::Curve* slipCurve = nullptr;
        engine::Vec2 stiffness{};

        bool grounded = false;
        engine::ImpulseAxis normal, forward, side;
        engine::Vec3 groundVelocity{};  // along side, normal and forward
        // What an impulse along forward adds to the sliding there, the wheel's spin-up included.
        float forwardMobility = 0;
        float springImpulse = 0, damping = 0, supportSum = 0;
        float forwardLimit = 0, sideLimit = 0;
        float forwardImpulse = 0, sideImpulse = 0;
        engine::Vec2 sliding{};  // m/s, sideways and forward
        float slip = 0;

        float brakeLimit = 0, brakeImpulse = 0;
        // The brake slows the wheel to this share of the road's speed.
        float brakeTarget = 0;
    };

    std::span<Corner> Corners() { return {corners.data(), cornerCount}; }
    void AddAxle(const WheelGroup& group, float driveShare, float leftShare);
    void ProbeGround();
    void Land(Corner& corner, engine::Vec3 up, const std::optional<engine::RaycastHit>& hit);
    void PrepareAxle(const WheelGroup& group, Corner& left, Corner& right, bool front);
    void PrepareSpring(Corner& corner, float antiRollForce);
    void PrepareBrake(Corner& corner, const WheelGroup& group, bool front);

    void SubStep();
    void Support(Corner& corner, engine::BodyMotion& body);
    void Grip(Corner& corner, engine::BodyMotion& body);
    void Brake(Corner& corner, const engine::BodyMotion& body);
    void SolveClutch();
    void ApplyClutch(float impulse);
    void SolveDifferentials();
    void ApplyLock(int differential, float impulse);
    void Finish();

    VehicleController& vehicle;
    engine::BodyMotion& motion;
    const Braking braking;
    const float dt, subStep;
    const float massPerWheel;

    std::array<Corner, MostWheels> corners;
    std::size_t cornerCount = 0;

    // What gravity, forces and joints add to the body's velocities in a sub-step.
    engine::Vec3 velocityStep{}, angularVelocityStep{};
    float ratio = 0, engineMobility = 0, clutchMobility = 0;
    float clutchImpulse = 0;
    std::array<float, 3> lockImpulses{};
    // Each differential's share of the drive and the spin that a unit of its impulse adds, which hold for the step.
    std::array<float, 3> lockShares{}, lockMobilities{};
};

}  // namespace vehicle_physics
