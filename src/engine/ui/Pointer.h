// How touches reach widgets: a component takes part by also deriving from the handlers that it needs.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine::ui {

// Positions are screen pixels, y up.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  // since the last frame
    Vec2 pressPosition;
};

// An event starts at the graphic under the finger and bubbles up to the nearest object with an enabled handler of its
// kind. Every such handler on that object gets it.

// Every down is followed by one up, also when the widget is hidden meanwhile or a scroll view takes the finger over.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

// The finger lifted from the widget that it came down on, without a drag in between.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    // True to follow the finger from its first pixel, as sliders and sticks do.
    virtual bool DragsAtOnce() const { return false; }
    // False to leave a drag that sets off this way to a handler further up, if there is one.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

// The object of the topmost graphic that takes touches at a screen point, or null.
Object* Raycast(Vec2 screenPoint);

// Whether the touch with this id is over such a graphic; also right on the touch's first and last frame.
bool IsPointerOverUi(int pointerId);
// The same for any touch.
bool IsPointerOverUi();

}  // namespace engine::ui
