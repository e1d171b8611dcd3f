// Lets the benchmark draw and time the frames that a script runs.
#pragma once

#include "engine/core/Event.h"

namespace test {

// The runner must call App::Frame once.
void SetFrameRunner(engine::Action runner);

}  // namespace test
