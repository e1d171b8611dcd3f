// A value in a range, shown by a fill and a handle; with no graphic that takes touches it is a display-only bar.
#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Slider : public Control, public DragHandler {
public:
    // Each is anchored along its own parent, which is the track.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Axis axis = Axis::X;
    bool wholeNumbers = false;

    // Raised inside the write, and only when the value really changed.
    UiEvent<float> onValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // Clamps the value into the new range, like a write.
    void SetRange(float min, float max);

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    float NormalizedValue() const;
    void SetNormalizedValue(float share);

    void OnEnable() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

private:
    void Show();

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
};

}  // namespace engine::ui
