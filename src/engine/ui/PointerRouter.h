// Follows each finger from down to up and tells the widgets under it.
#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

class PointerRouter {
public:
    // Once a frame, when the input is known.
    void Route();

    bool IsOverUi(int pointerId) const;
    bool IsAnyOverUi() const;

private:
    struct Finger {
        PointerEvent event;
        bool overUi = false;
        bool lifted = false;

        Ref<Object> touched;  // what it came down on, until that is let go
        bool touchedWasVisible = false;
        Ref<Object> clickTarget;
        std::vector<Ref<Component>> pressed;
        std::vector<Ref<Component>> dragged;
        std::vector<Ref<Component>> hovered;
    };

    static void Press(Finger& finger);
    static void Move(Finger& finger);
    static void Lift(Finger& finger, bool canceled);
    static Object* Hover(Finger& finger, Object* hit);
    static void BeginDragIfDue(Finger& finger);
    static bool HasLostItsWidget(const Finger& finger);
    static void LetGo(Finger& finger);
    static void RouteWheel();

    Finger* Find(int pointerId);

    std::vector<Finger> fingers;
};

}  // namespace engine::ui
