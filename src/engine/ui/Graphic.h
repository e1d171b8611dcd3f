// The base of every widget that is drawn, and so can be touched.
#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Painter;

// Children are drawn over their parent, later siblings over earlier ones.
class Graphic : public Widget {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = false;  // takes touches, however transparent it is, and hides them from what lies behind

    virtual void Paint(Painter& painter) const = 0;
};

// Clips the drawing and the touches of its object's children to its rectangle, however that is turned.
class Mask : public Widget {
public:
    float cornerRadius = 0.0f;  // units; half the size or more gives a circle
};

}  // namespace engine::ui
