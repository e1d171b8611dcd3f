// Components that turn pointer events into events which a scene can bind.
#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// The up also comes when a drag handler on another object takes the finger over, so onUp alone
// does not mean a click.
class PressTrigger : public Component, public PressHandler {
public:
    UiEvent<> onDown;
    UiEvent<> onUp;

    void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }
};

class ClickTrigger : public Component, public ClickHandler {
public:
    UiEvent<const PointerEvent&> onClick;

    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event); }
};

// Keeps the handler's defaults: it accepts any direction and waits for the drag threshold. The
// event belongs to the router and changes with the touch, so a listener must copy what it needs
// later.
class DragTrigger : public Component, public DragHandler {
public:
    UiEvent<const PointerEvent&> onBeginDrag;
    UiEvent<const PointerEvent&> onDrag;
    UiEvent<const PointerEvent&> onEndDrag;

    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }
};

}  // namespace engine::ui
