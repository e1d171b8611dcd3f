// A control that is clicked.
#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Control, public ClickHandler {
public:
    UiEvent<> onClick;  // code clicks the button by raising this
    bool silent = false;

    // The hook for the click sound: a finger clicked a button that is not silent. Raised before its own listeners.
    static inline Event<Button&> OnAnyClicked;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine::ui
