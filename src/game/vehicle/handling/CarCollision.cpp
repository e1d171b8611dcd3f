/*
 * Each physics step this stores the body's velocities, and a contact is judged by how far the
 * present ones differ from them. One that passes the filters raises all three events and starts
 * the cooldown.
 */
#include "game/vehicle/handling/CarCollision.h"

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float GroundNormalY = 0.88f;

}  // namespace

void CarCollision::OnCreate() {
    rb = GetInParents<Rigidbody>();
}

void CarCollision::OnPhysicsStep() {
    if (!rb) return;
    previousVelocity = rb->Velocity();
    previousAngularVelocity = rb->AngularVelocity();
}

void CarCollision::Judge(const Collision& collision) {
    if (!rb || Time::Now() - lastCollisionTime < collisionCooldown) return;
    if (ignoreLayers & LayerBit(collision.object().Layer())) return;
    // Judges by the first contact alone; the limit is a normal within about 28 degrees of straight
    // up.
    const bool fromBelow = !collision.contacts.empty() && collision.contacts.front().normal.y > GroundNormalY;
    if (fromBelow && collision.relativeVelocity.Length() < minDeltaVelocity) return;

    const float velocityChange = Distance(rb->Velocity(), previousVelocity);
    const float spinChange = Distance(rb->AngularVelocity(), previousAngularVelocity);
    const float impulse = collision.impulse.Length();
    // Without a reported impulse the change in momentum stands in: 1200 kg slowed by 5 m/s gives
    // 6000.
    const float force = impulse > 0 ? impulse : velocityChange * rb->Mass();
    // Lets a heavy hit count at half the usual velocity change, so by default above 2 m/s instead
    // of from 4.
    const bool hardKnock = force >= minImpactForce && velocityChange > 0.5f * minDeltaVelocity;
    if (velocityChange < minDeltaVelocity && spinChange < minDeltaAngularVelocity && !hardKnock) return;

    lastCollisionTime = Time::Now();
    OnCarCollision.Raise(collision, force);
    OnCollisionImpact.Raise(force);
    OnCrash.Raise();
}
