// An on-screen joystick, on the object of its background.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace UI {

class JoystickHandler : public engine::Component, public engine::ui::PressHandler, public engine::ui::DragHandler {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    int joystickId = 1;
    AxisOption axisOption = AxisOption::Both;
    float handleRange = 80;  // canvas units
    float deadZone = 0.05f;  // of the range
    float sensitivity = 1;
    bool snapToCenter = true;
    engine::Ref<engine::ui::RectTransform> background, handle;  // by default its own and its first child's
    std::vector<engine::Ref<engine::ui::Image>> toggleImages;   // shown while held
    std::vector<engine::Ref<engine::ui::Image>> inverseToggleImages;

    engine::Event<engine::Vec2> OnDeltaChanged;
    engine::Event<> OnJoystickDown, OnJoystickUp;

    engine::Vec2 Delta() const { return _delta; }
    float DeltaX() const { return _delta.x; }
    float DeltaY() const { return _delta.y; }
    // The handle's offset, in canvas units.
    engine::Vec2 RawDelta() const { return _rawDelta; }
    bool IsDragging() const { return _isDragging; }
    void ResetJoystick();

    void OnCreate() override;
    void OnStart() override { ResetJoystick(); }
    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent&) override;
    bool DragsAtOnce() const override { return true; }

private:
    void SetHeld(bool held);

    engine::Vec2 _delta, _rawDelta;
    bool _isDragging = false;
};

}  // namespace UI
