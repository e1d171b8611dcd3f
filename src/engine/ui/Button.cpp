/*
 * Turns a click into events while the control may be used; code that raises onClick itself passes
 * by both this check and OnAnyClicked.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (!silent) OnAnyClicked.Raise(*this);
    onClick.Raise();
}

}  // namespace engine::ui
