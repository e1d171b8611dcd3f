// Pulls the right edge of a rectangle in, no further than it was placed, so that it ends short of another rectangle
// that lies beside it on the screen but in another layout, such as a bar that several pages share.
#pragma once

#include <optional>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

class GivesWay : public Widget {
public:
    Ref<RectTransform> other;
    float gap = 0.0f;  // units, kept between the two

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    std::optional<float> placedRight;  // the offset of the right edge as it was placed
};

}  // namespace engine::ui
