// The on-screen driving controls. The widgets go on interface objects whose graphic takes touches.
#pragma once

#include "engine/ui/Pointer.h"
#include "packages/vehicle_physics/InputProvider.h"

namespace vehicle_physics {

class ScreenButton : public engine::Component, public engine::ui::PressHandler {
public:
    // Raised by a touch or by the game; the provider takes it as one press and lowers it.
    bool clicked = false;

    bool IsHeld() const { return fingers > 0; }

    void OnPointerDown(const engine::ui::PointerEvent&) override;
    void OnPointerUp(const engine::ui::PointerEvent&) override;
    void OnDisable() override { fingers = 0; }

private:
    int fingers = 0;
};

// Turned by dragging around its pivot; it swings back when let go.
class ScreenWheel : public engine::Component, public engine::ui::PressHandler, public engine::ui::DragHandler {
public:
    float maxAngle = 110;     // degrees either way
    float returnSpeed = 500;  // degrees a second

    float Value() const { return angle / maxAngle; }

    void OnPointerDown(const engine::ui::PointerEvent&) override { held = true; }
    void OnPointerUp(const engine::ui::PointerEvent&) override { held = false; }
    void OnDrag(const engine::ui::PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool held = false;
    float angle = 0;  // clockwise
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
