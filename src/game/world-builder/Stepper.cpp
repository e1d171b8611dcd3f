/*
 * Swings back and forth over an object's children, each step hiding them, showing one and setting
 * the timer for the next.
 */
#include "game/world-builder/Stepper.h"

using namespace engine;

void Stepper::ActivateChildren() {
    const int last = object().ChildCount() - 1;
    if (last < 0) return;
    for (const Ref<Object>& child : object().Children()) child->SetActive(false);
    object().Child(Clamp(objIndex, 0, last)).SetActive(true);
    if (last == 0) return;

    objIndex += isreverse ? -1 : 1;
    // With three children the order is 0, 1, 2, 1, 0, as the direction flips just before an end is
    // shown.
    if (isreverse ? objIndex <= 0 : objIndex >= last) isreverse = !isreverse;
    CallAfter(
        interval, [this] { ActivateChildren(); }, "ActivateChildren");
}
