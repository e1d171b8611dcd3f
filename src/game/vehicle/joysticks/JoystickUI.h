// The scene's two joysticks. A missing one, or an id other than 1 and 2, reads as at rest.
#pragma once

#include "game/vehicle/joysticks/JoystickHandler.h"

namespace UI {

// Reads by id go through ById, which gives null for an unknown id or an empty slot, and the
// callers turn that null into zero or false. The getters return the last value, while the static
// events report changes.
class JoystickUI : public engine::Component {
public:
    // Null until OnCreate has run.
    static inline engine::Ref<JoystickUI> Instance;
    // Static, so a listener can subscribe before any instance exists.
    static inline engine::Event<engine::Vec2> OnJoystick1DeltaChanged, OnJoystick2DeltaChanged;
    static inline engine::Event<int, engine::Vec2> OnJoystickDeltaChanged;

    // The slot decides which id a joystick answers to here, not its own joystickId. A slot that is
    // already set is never replaced by the search.
    engine::Ref<JoystickHandler> joystick1, joystick2;

    engine::Vec2 GetDelta(int id) const { return ById(id) ? ById(id)->Delta() : engine::Vec2{}; }
    float GetDeltaX(int id) const { return GetDelta(id).x; }
    float GetDeltaY(int id) const { return GetDelta(id).y; }
    // Whether it is being dragged.
    bool IsActive(int id) const { return ById(id) && ById(id)->IsDragging(); }
    // Shows or hides it.
    void SetJoystickActive(int id, bool active) const;
    void ResetJoysticks() const;
    void AutoFindJoysticksIfNull();

    // Readings without an id or number are those of joystick 1.
    engine::Vec2 Delta() const { return GetDelta(1); }
    float DeltaX() const { return GetDeltaX(1); }
    float DeltaY() const { return GetDeltaY(1); }
    engine::Vec2 Joystick1Delta() const { return GetDelta(1); }
    engine::Vec2 Joystick2Delta() const { return GetDelta(2); }
    float Joystick1DeltaX() const { return GetDeltaX(1); }
    float Joystick1DeltaY() const { return GetDeltaY(1); }
    float Joystick2DeltaX() const { return GetDeltaX(2); }
    float Joystick2DeltaY() const { return GetDeltaY(2); }
    // Raw offsets are in canvas units and ignore the sensitivity, so they can go far beyond the -1
    // to 1 of the deltas.
    engine::Vec2 Joystick1RawDelta() const { return joystick1 ? joystick1->RawDelta() : engine::Vec2{}; }
    engine::Vec2 Joystick2RawDelta() const { return joystick2 ? joystick2->RawDelta() : engine::Vec2{}; }
    bool IsJoystick1Active() const { return IsActive(1); }
    bool IsJoystick2Active() const { return IsActive(2); }

    void OnCreate() override;

private:
    engine::Ref<JoystickHandler> ById(int id) const { return id == 1 ? joystick1 : id == 2 ? joystick2 : nullptr; }
};

}  // namespace UI
