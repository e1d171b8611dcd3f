/*
 * Counts the fingers that hold the control, so it looks pressed until the last one lifts. Presses
 * count only while it is interactable.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Control::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupState::Of(object()).interactable;
}

Color Control::Tint() const {
    // Only the control's own switch dims it; a group that locks it leaves its look alone.
    if (!interactable) return disabledTint;
    return IsPressed() ? pressedTint : Color::White;
}

void Control::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) ++fingersDown;
}

void Control::OnPointerUp(const PointerEvent&) {
    // Lifting is counted even when the control was switched off meanwhile, or it would stay
    // pressed. The test for zero covers a finger whose press was refused.
    if (fingersDown > 0) --fingersDown;
}

}  // namespace engine::ui
