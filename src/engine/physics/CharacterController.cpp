#include "engine/physics/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/Queries.h"

// Walls meet only the part of the capsule above stepOffset; below, a probe finds the ground and stands the capsule on
// it. So whatever is lower than a step is ground, and is simply walked onto.

namespace engine {

using namespace physics;

namespace {

// Kept free around the capsule, so that it does not push the bodies that it brushes.
constexpr float Skin = 0.03f;
constexpr int PushRounds = 4;
constexpr int MostStrides = 64;
constexpr float ProbeShare = 0.5f;

}  // namespace

CharacterController::CharacterController(float radius, float height)
    : CapsuleCollider(radius, height, {0, height / 2, 0}) {
    Internals().walker = true;
}

QueryFilter CharacterController::Obstacles() const {
    const LayerMask layers = (Physics::LayersMet(object().Layer()) | IncludeLayers()) & ~ExcludeLayers();
    return {.layers = layers, .triggers = Triggers::Ignore, .ignoredCollider = this};
}

void CharacterController::Move(Vec3 displacement) {
    if (!IsActiveAndEnabled()) return;
    const Vec3 toFeet = Center() + Vec3::Down * (Height() / 2);
    const Vec3 start = transform().Position() + toFeet;
    const int strides = Clamp(CeilToInt(displacement.Length() / (Radius() / 2)), 1, MostStrides);

    Vec3 feet = start;
    for (int i = 0; i < strides; ++i) feet = Advance(feet, displacement / static_cast<float>(strides));
    if (Time::Delta() > 0) velocity = (feet - start) / Time::Delta();
    if (feet != start) transform().SetPosition(feet - toFeet);
}

Vec3 CharacterController::Advance(Vec3 feet, Vec3 displacement) {
    Vec3 next = PushedOutOfWalls(feet + displacement);

    const float probe = Radius() * ProbeShare;
    const float lift = stepOffset - std::min(displacement.y, 0.0f);
    // Once on the ground it follows it down slopes and kerbs.
    const float cling = grounded && displacement.y <= 0 ? stepOffset : 0;
    const Ray down{next + Vec3::Up * (lift + probe), Vec3::Down};
    const auto ground = Physics::SphereCast(down, probe, lift + cling + TinyLength, Obstacles());
    grounded = ground.has_value();
    if (!ground) return next;

    next.y += lift - ground->distance;
    // The probe's own normal leans on any edge, so the slope is taken from straight below.
    const auto below = Physics::Raycast(down, 2 * (lift + probe), Obstacles());
    const bool tooSteep = below && Angle(below->normal, Vec3::Up) > slopeLimit;
    return tooSteep && next.y > feet.y ? feet : next;
}

Vec3 CharacterController::PushedOutOfWalls(Vec3 feet) const {
    const float top = Height() - Radius();
    const float bottom = std::min(stepOffset + Radius(), top);
    for (int round = 0; round < PushRounds; ++round) {
        const Volume trunk =
            Volume::Capsule(ToBullet(feet + Vec3::Up * bottom), ToBullet(feet + Vec3::Up * top), Radius() + Skin);
        Vec3 deepest{};
        ForOverlaps(trunk, Obstacles(), [&](Shape&, const btVector3& move) {
            // Nothing but the ground may lift it.
            const Vec3 push = FromBullet(move).WithY(std::min(move.y(), 0.0f));
            if (push.LengthSquared() > deepest.LengthSquared()) deepest = push;
        });
        if (deepest.Length() < TinyLength) break;
        feet += deepest;
    }
    return feet;
}

}  // namespace engine
