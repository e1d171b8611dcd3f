// The on-screen driving controls. The widgets go on interface objects that take pointer events.
#pragma once

#include "engine/math/Vector.h"
#include "packages/vehicle_physics/InputProvider.h"

namespace vehicle_physics {

class ScreenButton : public engine::Component {
public:
    bool held = false;
    // Raised by a touch or by the game; the provider takes it as one press and lowers it.
    bool clicked = false;
};

// Turned by dragging around its middle; it swings back when let go.
class ScreenWheel : public engine::Component {
public:
    float maxAngle = 110;     // degrees either way
    float returnSpeed = 500;  // degrees a second

    float Value() const { return angle / maxAngle; }

private:
    float angle = 0;
};

enum class SteeringInputType { None = 0, Tilt = 1, Wheel = 2, Arrows = 3 };

// Any of the widgets may be missing.
class ScreenInputProvider : public InputProvider {
public:
    SteeringInputType steeringType = SteeringInputType::Arrows;
    engine::Ref<ScreenButton> left, right, throttle, brake, handbrake, horn, lowBeam, highBeam;
    engine::Ref<ScreenWheel> wheel;
    float fullTilt = 0.45f;      // g
    float tiltDeadZone = 0.02f;  // g

    DriverInput Read() override;

private:
    float Steering() const;
};

}  // namespace vehicle_physics
