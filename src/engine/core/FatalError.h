// A failure that the game cannot go on from, such as a missing asset. Any other exception ends only the callback that
// threw it; this one leaves the frame, so that a half-built scene is never played or saved.
#pragma once

#include <stdexcept>

namespace engine {

struct FatalError : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace engine
