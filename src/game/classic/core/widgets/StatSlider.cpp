/*
 * Shows a value on one bar and, for a preview, lets a second bar behind it stick out by the
 * difference.
 */
#include "game/classic/core/widgets/StatSlider.h"

#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

void StatSlider::SetValue(float value) {
    normalValue = value;
    slider->SetValue(value);
    subtractSlider->SetValue(0);
    valueText->SetText(FormatTrimmed(value, 2));
    diffText->SetEnabled(false);
}

void StatSlider::Subtract(float value) {
    const bool differs = value != normalValue, gains = value > normalValue;
    diffText->SetEnabled(differs);
    subSliderImage->SetEnabled(differs);
    slider->SetValue(std::min(value, normalValue));
    if (!differs) return;
    // From 0.5, a preview of 0.75 leaves the front at 0.5 and puts the back at 0.75; a preview of
    // 0.25 swaps the roles, with the front at 0.25 and the back at 0.5.
    subtractSlider->SetValue(std::max(value, normalValue));
    subSliderImage->color = diffText->color = gains ? pozitifeColor : negatifeColor;
    diffText->SetText((gains ? "+" : "-") + FormatTrimmed(std::abs(normalValue - value), 2));
}
