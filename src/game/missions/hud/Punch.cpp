/*
 * Steps a timed animation frame by frame and gives the swelling curve to drive it.
 */
#include "game/missions/hud/Punch.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"

using namespace engine;

Routine Animate(float seconds, std::function<void(float share)> show) {
    for (float elapsed = Time::Delta(); elapsed < seconds; elapsed += Time::Delta()) {
        show(elapsed / seconds);
        co_await NextFrame();
    }
    show(1);
}

float PunchScale(float peak, float share) {
    // In floats sin(Pi) is not quite 0, hence the exact 1 at the end.
    return share >= 1 ? 1 : 1 + (peak - 1) * std::sin(Pi * share);
}
