// A bar for one of a car's figures, which can preview what a change would gain or lose.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

class StatSlider : public engine::Component {
public:
    engine::Color pozitifeColor = engine::Color::Green, negatifeColor = engine::Color::Red;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Slider> subtractSlider;  // behind it, showing the difference
    engine::Ref<engine::ui::Image> subSliderImage;   // that one's fill
    engine::Ref<engine::ui::Text> valueText, diffText;
    float normalValue = 0;

    void SetValue(float value);
    // Previews a new value against the one that was set.
    void Subtract(float value);
};
