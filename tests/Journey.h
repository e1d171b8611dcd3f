// Launches of the whole game inside one test. Each is a process of its own over the test's data folder, so the second
// knows only what the first has stored.
#pragma once

#include <gtest/gtest.h>

#include "support/Playtest.h"

namespace test {

// Starts the game, runs the steps, and quits. Expectations inside count for the test; variables set there do not last.
void Launch(const PlaytestOptions& options, const std::function<void()>& steps);
inline void Launch(const std::function<void()>& steps) {
    Launch({}, steps);
}
// The same for steps that start the game themselves.
void Isolated(const std::function<void()>& steps);

}  // namespace test
