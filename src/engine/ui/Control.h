// The base of the widgets that a player operates: it looks pressed while held and dim while switched off.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

// The look applies to the object and everything below it, when drawn: no colour or scale is written.
class Control : public Widget, public PressHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // the face, for code that recolours it

    Color pressedTint{0.8f, 0.8f, 0.8f, 1.0f};
    Color disabledTint{0.75f, 0.75f, 0.78f, 0.55f};
    float pressedScale = 1.0f;

    // Active, enabled and interactable, and so are the groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return fingersDown > 0 && interactable; }
    Color Tint() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    int fingersDown = 0;
};

}  // namespace engine::ui
