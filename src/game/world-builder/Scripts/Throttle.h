// Lets a component do its work at an interval instead of in every frame.
#pragma once

#include "engine/core/Time.h"

namespace Dorvu {

// Adds this frame to the timer. When that reaches the interval it starts again from 0, and the surplus is dropped.
inline bool IsDue(float& timer, float interval) {
    timer += engine::Time::Delta();
    if (timer < interval) return false;
    timer = 0;
    return true;
}

}  // namespace Dorvu
