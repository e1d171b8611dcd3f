// An Effector, such as a wheel, pushes a body from inside the step, once all other forces on it are known.
#pragma once

#include "engine/math/Quat.h"

namespace engine {

class Effector {
public:
    virtual ~Effector() = default;
    // Also while the body sleeps, and while the component is disabled; not while the body is kinematic.
    virtual void Act(float dt) = 0;
};

// A copy of a body's motion that impulses can be tried on cheaply.
struct BodyMotion {
    Pose pose{};
    Vec3 centerOfMass{};
    Vec3 velocity{}, angularVelocity{};
    // What gravity, forces and joints are expected to add during the coming step.
    Vec3 acceleration{}, angularAcceleration{};
    // In world axes; zero along those that are frozen.
    Vec3 inverseMass{};
    Vec3 inverseInertia[3]{};
};

// One direction at one point of a body, prepared for reading speeds and applying impulses along it.
class ImpulseAxis {
public:
    ImpulseAxis() = default;
    ImpulseAxis(const BodyMotion& body, Vec3 point, Vec3 direction)
        : direction(direction),
          lever(Cross(point - body.centerOfMass, direction)),
          push(Scale(direction, body.inverseMass)),
          turn{Dot(body.inverseInertia[0], lever), Dot(body.inverseInertia[1], lever),
               Dot(body.inverseInertia[2], lever)},
          mobility(Dot(direction, push) + Dot(lever, turn)) {}

    float Speed(const BodyMotion& body) const {
        return Dot(direction, body.velocity) + Dot(lever, body.angularVelocity);
    }
    // The speed that a unit of impulse adds.
    float Mobility() const { return mobility; }
    void Apply(BodyMotion& body, float impulse) const {
        body.velocity += push * impulse;
        body.angularVelocity += turn * impulse;
    }

private:
    Vec3 direction{}, lever{}, push{}, turn{};
    float mobility = 0;
};

}  // namespace engine
