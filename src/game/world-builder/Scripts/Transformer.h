// Tints, turns, bobs and pulses a list of parts, each while it can be seen.
#pragma once

#include "engine/math/Color.h"
#include "game/world-builder/Scripts/Rotator.h"

namespace Dorvu {

class Transformer : public engine::Component {
public:
    struct TransformerData {
        engine::Ref<engine::Renderer> renderer;

        // Recorded at the first initialisation.
        bool initialized = false;
        engine::Vec3 originalScale{}, originalPosition{};
        engine::Vec3 rAxis{}, mAxis{};
        engine::Quat originalRotation{};
        engine::Color originalColor{};

        bool recolor = false;
        engine::Color color{1, 0, 0, 1};
        bool rotate = false;
        Utils::MotraAxis rotationAxis = Utils::MotraAxis::Y;
        float rotationSpeed = 0.1f;  // turns a second
        bool move = false;
        Utils::MotraAxis moveAxis = Utils::MotraAxis::Y;
        float moveSpeed = 50;       // times UPDATE_SPEED, radians a second
        float moveStrength = 0.2f;  // m
        bool scale = false;
        float scaleSpeed = 50;
        float scaleStrength = 0.25f;
    };

    static constexpr float UPDATE_SPEED = Rotator::UPDATE_SPEED;

    std::vector<TransformerData> renderers;

    void OnCreate() override;
    void OnUpdate() override;

private:
    float updateTime = 0;
};

}  // namespace Dorvu
