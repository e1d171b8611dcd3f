// Slides one tab out to the left while the next comes in from the right.
#pragma once

#include "game/garage/GarageFwd.h"
#include "packages/tween/Tween.h"

class UITabTransition : public engine::Component {
public:
    using Group = engine::Ref<engine::ui::CanvasGroup>;
    using Rect = engine::Ref<engine::ui::RectTransform>;

    Group currentGroup;
    Rect currentRect;
    float duration = 0.2f;  // s
    float offset = 20;      // units

    void Switch(const Group& oldGroup, const Rect& oldRect, const Group& newGroup, const Rect& newRect);

private:
    tween::Tween _sequence;
};
