// Turns its object about one of its own axes, while it can be seen or is part of the interface.
#pragma once

#include "game/universal/Utils.h"

namespace engine {
class Renderer;
}

namespace Dorvu {

class Rotator : public engine::Component {
public:
    // Each step turns by this much time's worth, however late it comes.
    static constexpr float UPDATE_SPEED = 0.03f;  // s

    Utils::MotraAxis rotationAxis = Utils::MotraAxis::Undefined;
    float rotationSpeed = 1;  // turns a second

    // Zero for the members that name no direction.
    static engine::Vec3 AxisVector(Utils::MotraAxis axis);
    static void Step(engine::Transform& part, engine::Vec3 axis, float turnsPerSecond);

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Vec3 axis;
    float updateTime = 0;
    engine::Ref<engine::Renderer> meshRenderer;
    bool isInterface = false;
};

}  // namespace Dorvu
