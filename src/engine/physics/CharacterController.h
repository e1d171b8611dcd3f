// An upright capsule that walks: it slides along walls, steps over kerbs and sets off triggers.
#pragma once

#include "engine/physics/Physics.h"

namespace engine {

// Setting its transform teleports it.
class CharacterController : public CapsuleCollider {
public:
    float stepOffset = 0.35f;  // m
    float slopeLimit = 50;     // degrees

    // With its feet at the object's origin.
    explicit CharacterController(float radius = 0.3f, float height = 1.8f);

    // Moves by as much of the displacement as there is room for. Gravity is the caller's.
    void Move(Vec3 displacement);
    // Both tell of the last Move.
    bool IsGrounded() const { return grounded; }
    Vec3 Velocity() const { return velocity; }

private:
    QueryFilter Obstacles() const;
    Vec3 PushedOutOfWalls(Vec3 feet) const;
    Vec3 Advance(Vec3 feet, Vec3 displacement);

    bool grounded = false;
    Vec3 velocity{};
};

}  // namespace engine
