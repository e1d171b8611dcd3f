/*
 * Keeps a value within a range and shows it by moving the anchors of the fill and the handle.
 * Writes end in SetValueSilently, which clamps and rounds; SetValue adds the event. A press or
 * drag is turned into a share of the track and takes the same path.
 */
#include "engine/ui/Slider.h"

namespace engine::ui {
namespace {

void AnchorBetween(RectTransform& part, Axis axis, float from, float to) {
    Vec2 min = part.AnchorMin();
    Vec2 max = part.AnchorMax();
    Along(min, axis) = from;
    Along(max, axis) = to;
    part.SetAnchors(min, max);
}

}  // namespace

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
    // Needed even when the value stays: 5 is half of 0 to 10 but a quarter of 0 to 20.
    Show();
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    const float clamped = std::isnan(newValue) ? minValue : Clamp(newValue, minValue, maxValue);
    const float stepped = wholeNumbers ? Round(clamped) : clamped;
    if (std::exchange(value, stepped) != stepped) Show();
}

float Slider::NormalizedValue() const {
    return InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float share) {
    SetValue(Lerp(minValue, maxValue, share));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // The value jumps to the finger on the press, before any movement.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // The handle's parent is the track if there is one, then the fill's, and else the slider
    // itself.
    const Ref<RectTransform>& part = handleRect ? handleRect : fillRect;
    const RectTransform& track = part && part->Parent() ? *part->Parent() : rect();
    const auto [min, max] = track.LocalRect();
    SetNormalizedValue(
        InverseLerp(Along(min, axis), Along(max, axis), Along(track.ScreenToLocal(event.position), axis)));
}

void Slider::Show() {
    const float share = NormalizedValue();
    if (fillRect) AnchorBetween(*fillRect, axis, 0.0f, share);
    if (handleRect) AnchorBetween(*handleRect, axis, share, share);
}

}  // namespace engine::ui
