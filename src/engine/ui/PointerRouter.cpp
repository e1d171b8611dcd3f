/*
 * Turns the frame's touches and wheel into calls on handler components. Route makes a Finger when
 * a touch begins, follows it while it moves, and drops it in the pass after the one that lifted
 * it. The finger keeps the handlers that it has pressed, dragged and entered, so the matching up,
 * end and exit go to the same components although the tree may have changed. Callbacks go through
 * Send, and the state that they depend on is stored before they run.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {
namespace {

using Components = std::vector<Ref<Component>>;

// On a screen 1000 pixels high a drag needs 17 pixels of travel.
constexpr float DragThreshold = 0.017f;  // of the screen's height

// Disabled handlers are left out, so an object on which all of them are off is passed over and the
// event bubbles on.
template <class Handler>
Components HandlersOn(const Object& object) {
    Components handlers;
    for (const Ref<Handler>& handler : object.GetAll<Handler>()) {
        const Ref<Component> component = handler.template As<Component>();
        if (component->IsActiveAndEnabled()) handlers.push_back(component);
    }
    return handlers;
}

// The search includes the starting object itself; starting from null gives an empty list.
template <class Handler>
Components NearestHandlers(const Object* from) {
    for (; from; from = from->Parent().Get()) {
        if (Components handlers = HandlersOn<Handler>(*from); !handlers.empty()) return handlers;
    }
    return {};
}

// Expects handlers that share one object, so the first speaks for all. Null when the list is empty
// or that first handler is gone.
Object* HostOf(const Components& handlers) {
    return !handlers.empty() && handlers.front() ? &handlers.front()->object() : nullptr;
}

// Parameter and Argument are deduced apart because a callback takes const PointerEvent& while the
// argument deduces as PointerEvent. References that have become null are skipped, as an earlier
// callback may have destroyed a later handler.
template <class Handler, class Parameter, class Argument>
void Send(const Components& handlers, void (Handler::*callback)(Parameter), const Argument& argument) {
    for (const Ref<Component>& component : handlers) {
        if (component) Guarded(component.Get(), [&] { (component.As<Handler>().Get()->*callback)(argument); });
    }
}

Components Without(Components all, const Components& unwanted) {
    std::erase_if(all, [&](const auto& one) { return std::count(unwanted.begin(), unwanted.end(), one) > 0; });
    return all;
}

// The nearest that want a drag this way, or failing those the nearest of all.
Components DragHandlersFor(const Object* from, Vec2 direction) {
    const auto wants = [&](const Ref<Component>& handler) { return handler.As<DragHandler>()->WantsDrag(direction); };
    const Components nearest = NearestHandlers<DragHandler>(from);
    // HostOf cannot be null here, as the list was just found and is not empty. A sideways list in
    // a vertical scroll view is passed over this way when the finger sets off upwards.
    for (Components next = nearest; !next.empty(); next = NearestHandlers<DragHandler>(HostOf(next)->Parent().Get())) {
        if (std::all_of(next.begin(), next.end(), wants)) return next;
    }
    return nearest;
}

}  // namespace

void PointerRouter::Route() {
    // Lifted fingers stay until the next pass, so that IsOverUi still answers on the touch's last
    // frame.
    std::erase_if(fingers, [](const Finger& finger) { return finger.lifted; });
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Press(fingers.emplace_back(Finger{.event = {touch.id, touch.position, {}, touch.position}}));
            continue;
        }
        Finger* finger = Find(touch.id);
        // A touch whose beginning was not recorded here is ignored to its end.
        if (!finger) continue;
        finger->event.delta = touch.position - finger->event.position;
        finger->event.position = touch.position;
        // Comes before Move, so a widget that is lost gets its up and end of drag and no further
        // OnDrag.
        if (HasLostItsWidget(*finger)) LetGo(*finger);
        if (finger->event.delta != Vec2{}) Move(*finger);
        if (!touch.IsPressed()) Lift(*finger, touch.phase == TouchPhase::Canceled);
    }
    if (Input::Wheel() != 0.0f) RouteWheel();
}

bool PointerRouter::IsOverUi(int pointerId) const {
    return std::any_of(fingers.begin(), fingers.end(),
                       [&](const Finger& finger) { return finger.event.pointerId == pointerId && finger.overUi; });
}

bool PointerRouter::IsAnyOverUi() const {
    // With no finger on record, only a turning wheel counts as being over the UI; a resting
    // pointer does not.
    if (fingers.empty()) return Input::Wheel() != 0.0f && Raycast(Input::PointerPosition());
    return std::any_of(fingers.begin(), fingers.end(), [](const Finger& finger) { return finger.overUi; });
}

void PointerRouter::Press(Finger& finger) {
    // Hovering goes first, so a widget is entered before it is pressed.
    Object* hit = Hover(finger, Raycast(finger.event.position));
    if (!hit) return;
    finger.touched = hit;
    // Remembered because a widget that was already invisible when touched must not count as lost
    // for having zero alpha.
    finger.touchedWasVisible = GroupState::Of(*hit).alpha > 0.0f;
    finger.clickTarget = HostOf(NearestHandlers<ClickHandler>(hit));
    finger.pressed = NearestHandlers<PressHandler>(hit);
    Send(finger.pressed, &PressHandler::OnPointerDown, finger.event);
}

void PointerRouter::Move(Finger& finger) {
    Hover(finger, Raycast(finger.event.position));
    // A drag that begins here gets its first OnDrag in the same frame, with the same event.
    if (finger.touched && finger.dragged.empty()) BeginDragIfDue(finger);
    Send(finger.dragged, &DragHandler::OnDrag, finger.event);
}

void PointerRouter::Lift(Finger& finger, bool canceled) {
    // The click is decided before LetGo, which clears clickTarget and whose callbacks may change
    // what lies under the finger.
    const Object* hit = Raycast(finger.event.position);
    const Components clicked = NearestHandlers<ClickHandler>(hit);
    const bool isClick = !canceled && finger.clickTarget && finger.clickTarget == HostOf(clicked);
    LetGo(finger);
    if (isClick) Send(clicked, &ClickHandler::OnPointerClick, finger.event);
    Hover(finger, nullptr);
    // Hover with null has just cleared overUi, which must stay right for the last frame.
    finger.overUi = hit != nullptr;
    finger.lifted = true;
}

// Unlike the other kinds, hover reaches handlers on the whole chain of parents. Going from a
// button to the bare panel around it exits the button but does not exit and enter the panel again.
Object* PointerRouter::Hover(Finger& finger, Object* hit) {
    Components under;
    for (const Object* at = hit; at; at = at->Parent().Get()) {
        for (const Ref<Component>& handler : HandlersOn<HoverHandler>(*at)) under.push_back(handler);
    }
    const Components before = std::exchange(finger.hovered, under);
    Send(Without(before, under), &HoverHandler::OnPointerExit, finger.event);
    Send(Without(under, before), &HoverHandler::OnPointerEnter, finger.event);
    finger.overUi = hit != nullptr;
    return hit;
}

void PointerRouter::BeginDragIfDue(Finger& finger) {
    // Measured from the press and not from the last frame, so that slow movement adds up to the
    // threshold.
    const Vec2 travelled = finger.event.position - finger.event.pressPosition;
    const Components handlers = DragHandlersFor(finger.touched.Get(), travelled);
    if (handlers.empty()) return;
    const bool atOnce = std::any_of(handlers.begin(), handlers.end(), [](const auto& handler) {
        return handler.template As<DragHandler>()->DragsAtOnce();
    });
    if (!atOnce && travelled.Length() < DragThreshold * Screen::Size().y) return;

    finger.dragged = handlers;
    // A finger that has begun a drag no longer clicks.
    finger.clickTarget = nullptr;
    // When another object takes the finger over, the pressed one gets its up now, and the emptied
    // list keeps LetGo from sending a second.
    if (HostOf(handlers) != HostOf(finger.pressed)) {
        Send(std::exchange(finger.pressed, {}), &PressHandler::OnPointerUp, finger.event);
    }
    Send(handlers, &DragHandler::OnBeginDrag, finger.event);
}

// A drag belongs to the dragged widget, and goes on when the list item that it began on goes away.
bool PointerRouter::HasLostItsWidget(const Finger& finger) {
    if (!finger.touched && finger.pressed.empty() && finger.dragged.empty()) return false;
    const Object* widget = finger.dragged.empty() ? finger.touched.Get() : HostOf(finger.dragged);
    if (!widget || !widget->IsActive()) return true;
    const GroupState groups = GroupState::Of(*widget);
    // Besides being destroyed or deactivated, a widget is lost when its groups stop taking touches
    // or fade it out.
    return !groups.blocksRaycasts || (finger.touchedWasVisible && groups.alpha <= 0.0f);
}

// Each list is emptied before its callbacks run, so calling this again, as Lift does after a lost
// widget, sends nothing twice. Hovering is left as it is.
void PointerRouter::LetGo(Finger& finger) {
    finger.touched = finger.clickTarget = nullptr;
    Send(std::exchange(finger.pressed, {}), &PressHandler::OnPointerUp, finger.event);
    Send(std::exchange(finger.dragged, {}), &DragHandler::OnEndDrag, finger.event);
}

void PointerRouter::RouteWheel() {
    Send(NearestHandlers<WheelHandler>(Raycast(Input::PointerPosition())), &WheelHandler::OnWheel, Input::Wheel());
}

PointerRouter::Finger* PointerRouter::Find(int pointerId) {
    for (Finger& finger : fingers) {
        if (finger.event.pointerId == pointerId && !finger.lifted) return &finger;
    }
    return nullptr;
}

}  // namespace engine::ui
