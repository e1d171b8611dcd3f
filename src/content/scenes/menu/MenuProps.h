// What the menu's showcase and warehouse put on show.
#pragma once

#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace content {

// Both stand on a plinth, and start inactive. The sizes run from 0 to 4.
engine::Object& AddMoneyPile(engine::Object& parent, int size);
engine::Object& AddCoinPile(engine::Object& parent, int size);

// A flight case that faces +z and lifts its lid while "Open" is set.
engine::Animator& BuildCase(engine::Object& root);

}  // namespace content
