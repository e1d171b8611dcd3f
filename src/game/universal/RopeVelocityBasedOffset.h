// Shifts its object with the speed of the nearest RopeConnection, more while that speeds up than while it slows.
#pragma once

#include "game/universal/RopeConnection.h"

namespace Dorvu {

class RopeVelocityBasedOffset : public engine::Component {
public:
    static constexpr float VELOCITY_NORMALIZATION = 20;  // m/s at which the offset is whole

    engine::Vec3 maxOffset;
    float accelerationModifier = 1;
    float decelerationModifier = 0.2f;

    // The local position that the offset starts from.
    void UpdatePosition(engine::Vec3 position) { initialPosition = position; }

    void OnCreate() override {
        connection = GetInParents<RopeConnection>();
        initialPosition = transform().LocalPosition();
    }
    void OnPhysicsStep() override {
        if (!connection) return;
        const float speed = connection->currentVelocity.Length();
        const float modifier =
            speed > std::exchange(lastMagnitude, speed) ? accelerationModifier : decelerationModifier;
        const float share = engine::Clamp01(speed / VELOCITY_NORMALIZATION);
        transform().SetLocalPosition(initialPosition + maxOffset * share * modifier);
    }

    void Fields(auto& a) {
        a("maxOffset", maxOffset)("accelerationModifier", accelerationModifier);
        a("decelerationModifier", decelerationModifier);
    }

private:
    engine::Ref<RopeConnection> connection;
    engine::Vec3 initialPosition;
    float lastMagnitude = 0;
};

}  // namespace Dorvu
