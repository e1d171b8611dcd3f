// The part of a window that is shown in one orientation of the screen only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Enum.h"

namespace Dorvu {
enum class UIWindowOrientation { Undefined, Portrait, Landscape };
ENUM_NAMES(UIWindowOrientation, Undefined, Portrait, Landscape)
}  // namespace Dorvu

class UIWindowView : public engine::Component {
public:
    Dorvu::UIWindowOrientation orientation = Dorvu::UIWindowOrientation::Undefined;

    void Fields(auto& a) { a("orientation", orientation); }
};
