// What the collision callbacks are told of a contact between two solid colliders, one at least on a dynamic body.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct ContactPoint {
    Vec3 point{};
    // Toward the side that is told: upward for a box that lands on the ground.
    Vec3 normal{};
};

// Sent after the step to the object of each side's body, or of its collider where there is no body.
struct Collision {
    Ref<Collider> collider;  // the other side
    Ref<Rigidbody> body;     // the other side's; empty when it is static
    Ref<Collider> ownCollider;
    // Of the other side against this one, before the contact acted.
    Vec3 relativeVelocity{};
    // On this side, over the step, in N s.
    Vec3 impulse{};
    // Empty on exit.
    std::vector<ContactPoint> contacts;

    // The object of the other side's body, or of its collider where there is no body.
    Object& object() const;
};

}  // namespace engine
