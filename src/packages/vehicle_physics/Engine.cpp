/*
 * Produces engine torque in two stages. Update, once a step, advances the starter, smooths the
 * throttle into load and works out full torque, drag and mobility; Spin then moves the speed with
 * them in every sub-step. Update has to come first, since those values start at zero. The clutch
 * changes the same speed between calls of Spin.
 */
#include "packages/vehicle_physics/Engine.h"

#include <algorithm>

using namespace engine;

namespace vehicle_physics {
namespace {

// The limiter cuts in at its rpm and lets go this share below.
constexpr float LimiterBand = 0.015f;
// The governor opens fully this share below idle.
constexpr float GovernorBand = 0.1f;
// Engine braking, against the rated torque: at rest, and what the limiter's rpm adds.
constexpr float BaseDrag = 0.04f, DragAtLimiter = 0.14f;
// Typical of the peak torque against the torque at peak power.
constexpr float TorqueRise = 1.2f;
constexpr float ThrottleSeconds = 0.08f;
// Shares of the limiter's rpm: at 7000, boost starts at 1750 and can be full from 3850.
constexpr float TurboWakes = 0.25f, TurboFull = 0.55f;
constexpr float BlowOffSeconds = 0.25f;
constexpr float CrankingShare = 0.3f, StartFlare = 1.7f;

}  // namespace

void ForcedInduction::Update(float throttle, float revShare, float dt) {
    if (!enabled) {
        boost = 0;
    } else if (type == Type::Supercharger) {
        boost = throttle * Lerp(0.5f, 1, revShare);
    } else {
        const float target = throttle * InverseLerp(TurboWakes, TurboFull, revShare);
        boost = MoveTowards(boost, target, dt / (target > boost ? spoolSeconds : BlowOffSeconds));
    }
}

Curve Engine::DefaultPowerCurve() {
    return Curve::Smooth({{0, 0}, {0.15f, 0.125f}, {0.35f, 0.39f}, {0.6f, 0.74f}, {0.88f, 1}, {1, 0.96f}});
}

void Engine::Start() {
    if (!running && !IsStarting()) startTimeLeft = std::max(startSeconds, TinyLength);
}

float Engine::RatedTorque() const {
    return TorqueRise * std::max(maxPower, 1.0f) * WattsPerHorsepower * RpmPerRadianPerSecond /
           std::max(limiterRpm, idleRpm);
}

float Engine::Inertia() const {
    // The flywheel that rated torque brings from rest to the limiter in revUpSeconds: 244 N m for
    // 0.36 s up to 733 rad/s gives about 0.12 kg m^2.
    return RatedTorque() * revUpSeconds * RpmPerRadianPerSecond / std::max(limiterRpm, idleRpm);
}

void Engine::Update(float throttle, float revLimit, float dt) {
    cutRpm = std::min(revLimit, limiterRpm);
    if (IsStarting()) {
        startTimeLeft -= dt;
        running = startTimeLeft <= 0;
        // While starting, the speed is imposed: at an idle of 900 it cranks at 270 rpm and catches
        // at 1530.
        speed = idleRpm * (running ? StartFlare : CrankingShare) / RpmPerRadianPerSecond;
    }
    load = running ? MoveTowards(load, throttle, dt / ThrottleSeconds) : 0;

    const float rpm = std::max(OutputRpm(), idleRpm);
    const float revShare = rpm / std::max(limiterRpm, idleRpm);
    forcedInduction.Update(load, revShare, dt);
    const float powerShare = powerCurve.keys.empty() ? revShare : powerCurve.Evaluate(revShare);
    const float power =
        maxPower * WattsPerHorsepower * powerShare * (1 + forcedInduction.powerGain * forcedInduction.Boost());
    dragTorque = RatedTorque() * (BaseDrag + DragAtLimiter * revShare);
    // Torque is power over speed; rpm is floored at idle above, which keeps a standing engine from
    // dividing by zero.
    fullTorque = std::max(power * RpmPerRadianPerSecond / rpm, dragTorque);
    mobility = 1 / Inertia();
}

void Engine::Spin(float dt) {
    if (!running) {
        if (!IsStarting()) speed = MoveTowards(speed, 0, dragTorque * mobility * dt);
        return;
    }
    const float rpm = OutputRpm();
    // Once cut at 7000 rpm, it stays cut until 6895, which keeps it from flickering at the limit.
    limiting = rpm > cutRpm * (limiting ? 1 - LimiterBand : 1);
    // The bounds run downwards: at an idle of 900 it starts to open at about 911 rpm and is fully
    // open at 810.
    const float governor = InverseLerp(idleRpm * (1 + GovernorBand / 8), idleRpm * (1 - GovernorBand), rpm);
    const float opening = limiting ? 0 : std::max(load, governor);
    speed += Lerp(-dragTorque, fullTorque, opening) * mobility * dt;
}

}  // namespace vehicle_physics
