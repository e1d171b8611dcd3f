// A Rigidbody lets the simulation move its object, with the colliders on it and below it as its shape.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Effector;
struct BodyMotion;
namespace physics {
class Body;
}

// Bits for Rigidbody::SetConstraints, in world axes.
namespace Freeze {
inline constexpr int None = 0;
inline constexpr int PositionX = 2, PositionY = 4, PositionZ = 8;
inline constexpr int RotationX = 16, RotationY = 32, RotationZ = 64;
inline constexpr int Position = PositionX | PositionY | PositionZ;
inline constexpr int Rotation = RotationX | RotationY | RotationZ;
}  // namespace Freeze

// Setting the transform teleports a dynamic body and keeps its velocity. A kinematic body follows its transform and
// pushes dynamic ones aside.
class Rigidbody : public Component {
public:
    // Before the colliders and everything that uses the body.
    static constexpr int ExecutionOrder = -20000;

    // Each step takes drag * 0.02 of the velocity away, so 50 and more stop the body at once.
    float drag = 0;             // 1/s
    float angularDrag = 0.05f;  // 1/s
    bool useGravity = true;
    // Shows a dynamic body between its last two steps, so that it moves evenly at any frame rate.
    bool interpolate = false;
    // Divides the step while it passes something at speed, so that it cannot go through.
    bool continuous = false;

    explicit Rigidbody(float mass = 1);
    ~Rigidbody() override;

    float Mass() const;  // kg
    void SetMass(float kilograms);
    bool IsKinematic() const;
    // A change stops the body.
    void SetKinematic(bool value);
    int Constraints() const;
    void SetConstraints(int freezeBits);
    // In the object's axes. Until it is set, the middle of the solid colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;
    // The inertia about each own axis is mass * radius^2. Until set, that of a box around the solid colliders.
    void SetGyrationRadii(Vec3 metres);
    // Added to those of each of its colliders.
    LayerMask IncludeLayers() const;
    LayerMask ExcludeLayers() const;
    void SetIncludeLayers(LayerMask layers);
    void SetExcludeLayers(LayerMask layers);

    // Where the simulation has the object; an interpolated transform is up to a step behind.
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Velocity() const;         // m/s, of the centre of mass
    Vec3 AngularVelocity() const;  // rad/s
    Vec3 VelocityAt(Vec3 worldPoint) const;
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 angularVelocity);

    // Forces and torques act during the next step, impulses at once. All are in world axes and wake the body.
    void AddForce(Vec3 force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint);
    void AddTorque(Vec3 torque);
    void AddImpulse(Vec3 impulse);
    void AddImpulseAtPosition(Vec3 impulse, Vec3 worldPoint);

    bool IsSleeping() const;
    void WakeUp();

    // The effector acts in every step for as long as both exist.
    void AddEffector(const Ref<Effector>& effector);
    // For effectors: a working copy of the body's motion, and the way to hand the result back without waking it.
    BodyMotion Motion() const;
    void SetMotion(const BodyMotion& motion);
    // For effectors: a force that does not keep the body awake.
    void AddSupport(Vec3 force, Vec3 worldPoint);

    void OnEnable() override;
    void OnDisable() override;

    // The engine's side.
    physics::Body& Internals() const { return *body; }

private:
    std::unique_ptr<physics::Body> body;
};

}  // namespace engine
