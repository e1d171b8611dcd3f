// The HUD's small animations.
#pragma once

#include <functional>

#include "engine/core/Routine.h"

// Calls `show` on every frame with the share of the scaled `seconds` that has passed, the last time with 1.
engine::Routine Animate(float seconds, std::function<void(float share)> show);

// A scale that swells from 1 to `peak` and is exactly 1 again at the end.
float PunchScale(float peak, float share);
