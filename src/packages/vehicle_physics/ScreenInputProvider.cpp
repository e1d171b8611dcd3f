/*
 * Turns touches and device tilt into a DriverInput. Pointer events change the state kept in the
 * buttons and the wheel, and Read samples it when the providers are merged. Pedals and horn follow
 * the held state, while beam clicks are used up by reading.
 */
#include "packages/vehicle_physics/ScreenInputProvider.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

using namespace engine;

namespace vehicle_physics {
namespace {

// Nearer to the hub than this, in pixels, a finger's angle means little.
constexpr float HubRadius = 24;

float Held(const Ref<ScreenButton>& button) {
    return button && button->IsHeld() ? 1 : 0;
}

bool TakeClick(const Ref<ScreenButton>& button) {
    return button && std::exchange(button->clicked, false);
}

}  // namespace

void ScreenButton::OnPointerDown(const ui::PointerEvent&) {
    ++fingers;
    clicked = true;
}

void ScreenButton::OnPointerUp(const ui::PointerEvent&) {
    // OnDisable zeroes the count even under a finger. A release after that would bring it to -1,
    // and the next touch would not count as held.
    fingers = std::max(0, fingers - 1);
}

void ScreenWheel::OnDrag(const ui::PointerEvent& event) {
    const Vec2 to = event.position - transform().Position().XY();
    const Vec2 from = to - event.delta;
    // Crossing `to` with `from` makes clockwise positive. Near the hub sideways movement counts
    // instead: 12 pixels turn the wheel 0.5 rad, about 29 degrees.
    const float turn = from.Length() < HubRadius || to.Length() < HubRadius
                           ? event.delta.x / HubRadius
                           : std::atan2(Cross(to, from), Dot(to, from));
    angle = Clamp(angle + turn * RadToDeg, -maxAngle, maxAngle);
}

void ScreenWheel::OnUpdate() {
    // Unscaled time lets the wheel swing back even while the game is paused.
    if (!held) angle = MoveTowards(angle, 0, returnSpeed * Time::UnscaledDelta());
    transform().SetLocalEuler({0, 0, -angle});
}

void ScreenWheel::OnDisable() {
    held = false;
    angle = 0;
}

DriverInput ScreenInputProvider::Read() {
    return {.steering = Steering(),
            .throttle = Held(throttle),
            .brake = Held(brake),
            .handbrake = Held(handbrake),
            .horn = Held(horn) > 0,
            .lowBeam = TakeClick(lowBeam),
            .highBeam = TakeClick(highBeam)};
}

float ScreenInputProvider::Steering() const {
    switch (steeringType) {
        case SteeringInputType::Tilt:
            // With the default limits, a tilt of 0.235 g gives half steering.
            return Sign(Input::Tilt().x) * InverseLerp(tiltDeadZone, fullTilt, std::abs(Input::Tilt().x));
        case SteeringInputType::Wheel: return wheel ? wheel->Value() : 0;
        case SteeringInputType::Arrows: return Held(right) - Held(left);
        default: return 0;
    }
}

}  // namespace vehicle_physics
