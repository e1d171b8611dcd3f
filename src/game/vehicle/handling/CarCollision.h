// Decides which of a car's contacts are impacts, and announces those.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

class CarCollision : public engine::Component {
public:
    // The float is the force of the impact.
    using CarCollisionHandler = engine::Event<const engine::Collision&, float>;
    using CarCollisionImpactHandler = engine::Event<float>;

    static inline CarCollisionHandler OnCarCollision;
    static inline CarCollisionImpactHandler OnCollisionImpact;
    static inline engine::Event<> OnCrash;

    float minDeltaVelocity = 4;         // m/s
    float minDeltaAngularVelocity = 3;  // rad/s
    float minImpactForce = 5000;
    engine::LayerMask ignoreLayers = 0;
    float collisionCooldown = 0.4f;  // s

    float lastCollisionTime = -10;
    engine::Ref<engine::Rigidbody> rb;
    engine::Vec3 previousVelocity, previousAngularVelocity;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const engine::Collision& collision) override { Judge(collision); }
    void OnCollisionStay(const engine::Collision& collision) override { Judge(collision); }

private:
    void Judge(const engine::Collision& collision);
};
