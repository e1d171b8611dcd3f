// A simple undriven wheel on the dynamic body above it: a spring, a damper, sideways grip and a brake.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Effector.h"

namespace engine {

class Rigidbody;

// Its object marks the wheel's centre at rest, and the wheel travels half the suspension distance either way.
class WheelCollider : public Component, public Effector {
public:
    float radius = 0.35f;             // m
    float mass = 20;                  // kg; a heavier wheel spins on for longer in the air
    float suspensionDistance = 0.3f;  // m
    float spring = 35000;             // N/m
    float damper = 4500;              // N s/m
    float grip = 0.9f;
    float brakeTorque = 0;  // N m
    LayerMask excludeLayers = 0;

    bool IsGrounded() const { return grounded; }
    // Of the rolling wheel.
    Pose WorldPose() const;

    void OnStart() override;
    void Act(float dt) override;

private:
    void Resist(const BodyMotion& motion, Vec3 point, Vec3 direction, float greatestForce, float dt);

    Ref<Rigidbody> body;
    float wheelCount = 1;  // of the body
    bool grounded = false;
    float drop = 0;       // m below its object
    float spin = 0;       // rad/s
    float rollAngle = 0;  // degrees
};

}  // namespace engine
