/*
 * Turns the pointer's place over the background into a stick value: the direction from the centre,
 * with its length limited, the dead zone cut out and the sensitivity applied. A press counts as a
 * first drag. On release the stick returns to zero only with snapToCenter; otherwise the last
 * value stays readable.
 */
#include "game/vehicle/joysticks/JoystickHandler.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace UI {

void JoystickHandler::OnCreate() {
    if (!background) background = Get<ui::RectTransform>();
    if (!handle && object().ChildCount() > 0) handle = object().Child(0).Get<ui::RectTransform>();
}

void JoystickHandler::SetHeld(bool held) {
    _isDragging = held;
    for (const auto& image : toggleImages) {
        if (image) image->SetEnabled(held);
    }
    for (const auto& image : inverseToggleImages) {
        if (image) image->SetEnabled(!held);
    }
}

void JoystickHandler::ResetJoystick() {
    _delta = _rawDelta = {};
    if (handle) handle->SetAnchoredPosition({});
    SetHeld(false);
    OnDeltaChanged.Raise(_delta);
}

void JoystickHandler::OnPointerDown(const ui::PointerEvent& event) {
    SetHeld(true);
    OnJoystickDown.Raise();
    OnDrag(event);
}

void JoystickHandler::OnDrag(const ui::PointerEvent& event) {
    if (!background || !handle) return;
    const Vec2 fromCentre = background->ScreenToLocal(event.position) - background->LocalRect().Center();
    Vec2 direction = fromCentre.Normalized();
    if (axisOption == AxisOption::OnlyVertical) direction.x = 0;
    if (axisOption == AxisOption::OnlyHorizontal) direction.y = 0;

    const float travel = std::min(fromCentre.Length(), handleRange);
    const float share = handleRange > 0 ? travel / handleRange : travel;
    // The output starts at zero on the edge of the dead zone instead of jumping. With a range of
    // 80 and a dead zone of 0.05, a pull of 42 units is a share of 0.525, which gives (0.525 -
    // 0.05) / 0.95 = 0.5.
    const Vec2 output = direction * (InverseLerp(deadZone, 1, share) * sensitivity);
    _delta = {Clamp(output.x, -1.0f, 1.0f), Clamp(output.y, -1.0f, 1.0f)};
    _rawDelta = share < deadZone ? Vec2{} : direction * travel;
    handle->SetAnchoredPosition(direction * travel);
    OnDeltaChanged.Raise(_delta);
}

void JoystickHandler::OnPointerUp(const ui::PointerEvent&) {
    SetHeld(false);
    // When snapping, listeners get the zero delta before they hear of the release.
    if (snapToCenter) ResetJoystick();
    OnJoystickUp.Raise();
}

}  // namespace UI
