/*
 * Collects the driver's input from the enabled providers into one DriverInput. Providers join a
 * shared list in OnEnable and leave it in OnDisable. The first call to Merged in a frame reads
 * them and keeps the sum, which later calls in that frame get back unchanged.
 */
#include "packages/vehicle_physics/InputProvider.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

using namespace engine;

namespace vehicle_physics {
namespace {

std::vector<Ref<InputProvider>> providers;

// Steering adds up unclamped, so left on one provider cancels right on another and two agreeing
// can pass 1. Pedals take the strongest instead: 0.6 and 0.5 give 0.6.
void Merge(DriverInput& sum, const DriverInput& part) {
    sum.steering += part.steering;
    sum.throttle = std::max(sum.throttle, Clamp01(part.throttle));
    sum.brake = std::max(sum.brake, Clamp01(part.brake));
    sum.handbrake = std::max(sum.handbrake, Clamp01(part.handbrake));
    sum.horn |= part.horn;
    sum.lowBeam |= part.lowBeam;
    sum.highBeam |= part.highBeam;
    sum.leftBlinker |= part.leftBlinker;
    sum.rightBlinker |= part.rightBlinker;
}

float Held(Key first, Key second) {
    return Input::IsKeyHeld(first) || Input::IsKeyHeld(second) ? 1 : 0;
}

}  // namespace

const DriverInput& InputProvider::Merged() {
    static DriverInput merged;
    static std::int64_t mergedFrame = -1;
    // Reading once a frame matters because a Read may use up its presses, as TakeClick does; a
    // second one would lose them.
    if (std::exchange(mergedFrame, Time::FrameCount()) != Time::FrameCount()) {
        merged = {};
        for (const Ref<InputProvider>& provider : providers) {
            if (provider) Merge(merged, provider->Read());
        }
    }
    return merged;
}

void InputProvider::OnEnable() {
    providers.emplace_back(this);
}

void InputProvider::OnDisable() {
    std::erase(providers, this);
}

DriverInput InputSystemProvider::Read() {
    if (!manualThrottle) throttle = Held(Key::Up, Key::W);
    return {.steering = Held(Key::Right, Key::D) - Held(Key::Left, Key::A),
            .throttle = throttle,
            .brake = Held(Key::Down, Key::S),
            .handbrake = Input::IsKeyHeld(Key::Space) ? 1.0f : 0.0f,
            .horn = Input::IsKeyHeld(Key::H),
            .lowBeam = Input::IsKeyDown(Key::L),
            .highBeam = Input::IsKeyDown(Key::K),
            .leftBlinker = Input::IsKeyDown(Key::Z),
            .rightBlinker = Input::IsKeyDown(Key::X)};
}

}  // namespace vehicle_physics
