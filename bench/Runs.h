// The benchmark's runs. Each plays from the title into the city and tours it, and needs a process of its own.
#pragma once

#include <string>

#include "engine/core/OrderedMap.h"

namespace bench {

using Figures = engine::OrderedMap<std::string, double>;

inline constexpr int FewestVehicles = 25;

// Draws every frame to completion and mixes its sound. `launched` is when the process began, by the profiler's clock.
// Unless `framesPath` is empty, each frame's time and stages are written there.
Figures DrawnRun(double launched, const std::string& framesPath = {});
// Neither draws nor sounds. The streets are kept at that many vehicles or more. Unless `hashPath` is empty, a hash of
// every body's pose in every frame is written there.
Figures SimulatedRun(int vehicles, const std::string& hashPath = {});

}  // namespace bench
