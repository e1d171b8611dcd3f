/*
 * Each physics step measures the slip angle, smooths the player's input, decides from both whether
 * the car is drifting, and then applies forces to its rigidbody. The order in OnPhysicsStep
 * matters: the decision needs the fresh angle and intent, and the forces need the fresh state.
 * ShapeInput runs before the decision and so sees the state of the step before. Timers, shaped
 * input and the last error carry over between steps until the car all but stops, which clears
 * them.
 */
#include "game/vehicle/handling/DriftManager.h"

#include "engine/core/Time.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using namespace vehicle_physics;

namespace {

constexpr float Step = Time::PhysicsStep;
constexpr float AtRest = 0.1f, SlowestAssist = 0.8f;  // m/s
constexpr float Tiny = 0.0001f, Small = 0.01f;
constexpr float WidestDrift = 90, LowSpeedAim = 45, TransitionAim = 18;  // degrees
constexpr float TransitionShare = 0.85f, TransitionSteering = 0.2f;
constexpr float LowSpeedForceShare = 0.55f, IdlePushShare = 0.35f;
constexpr Vec3 UsualRearAxle{0, 0.25f, -1.2f};

}  // namespace

void DriftManager::OnCreate() {
    if (!rb) rb = Get<Rigidbody>();
    if (!controller) controller = Get<VehicleController>();
    if (!controller || controller->wheelGroups.size() < 2) return;
    rearLeft = controller->wheelGroups[1].left;
    rearRight = controller->wheelGroups[1].right;
}

// Listeners hear only real changes, and IsDrifting already gives the new state when they do.
void DriftManager::SetDrift(bool state) {
    if (state == drifting) return;
    drifting = state;
    previousError = 0;
    (state ? OnDriftEnter : OnDriftExit).Raise();
}

// With the velocity flattened first, falling or hopping adds no slip. Below 0.01 m/s there is no
// usable direction, so the angle is 0. Rolling straight backwards would measure 180 and is held to
// 90.
float DriftManager::MeasureAngle() const {
    const Vec3 up = transform().Up();
    const Vec3 velocity = usePlanarVelocity ? ProjectOnPlane(rb->Velocity(), up) : rb->Velocity();
    if (velocity.LengthSquared() < Tiny) return 0;
    return Clamp(SignedAngle(velocity, transform().Forward(), up), -WidestDrift, WidestDrift);
}

void DriftManager::OnPhysicsStep() {
    if (!controller || !rb) return;
    const float speed = rb->Velocity().Length();
    if (speed < AtRest) {
        SetDrift(false);
        driftAngle = transitionTimer = enterTimer = exitTimer = previousError = shapedThrottle = shapedSteering = 0;
        return;
    }
    driftAngle = MeasureAngle();
    const bool intent = ShapeInput();
    UpdateState(speed, intent);
    PushRear(speed);
    if (!drifting) return;
    DampYaw(speed);
    if (intent && allowLowSpeedDrift && speed <= forwardAssistMaxAtSpeed) PushForward(speed);
    if (throttleCutOnSpin && std::abs(rb->AngularVelocity().y) > spinYawHard) {
        shapedThrottle = std::min(shapedThrottle, 1 - spinCutStrength);
    }
}

// Gives whether the player means to drift.
bool DriftManager::ShapeInput() {
    const VehicleInput& input = controller->input;
    const float previous = shapedSteering;
    shapedSteering = MoveTowards(previous, input.Steering(), steerSmoothing * Step);
    // Steering across to the other side in a drift starts a transition, which for transitionWindow
    // lowers the throttle cap and the angle that PushRear aims for.
    if (drifting && Sign(shapedSteering) != Sign(previous) && std::abs(shapedSteering) > TransitionSteering) {
        transitionTimer = transitionWindow;
    }
    transitionTimer = std::max(0.0f, transitionTimer - Step);

    float throttle = Clamp01(input.throttle);
    // Intent is judged on the raw throttle, before the caps below lower it.
    const bool intent = std::abs(shapedSteering) >= intentSteer &&
                        (throttle >= intentThrottle || Clamp01(input.handbrake) >= intentHandbrake);
    if (mobileAssist && drifting) {
        throttle = std::min(throttle, driftMaxThrottle);
        if (transitionTimer > 0) throttle = std::min(throttle, transitionThrottle);
    }
    const float lag = throttle > shapedThrottle ? throttleRiseTime : throttleFallTime;
    shapedThrottle = Lerp(shapedThrottle, throttle, Step / std::max(lag, Tiny));
    return intent;
}

// A timer must run unbroken for its hold time before the state flips; the early returns keep the
// present state meanwhile. Low speed or leaving the ground ends a drift at once. At 5 m/s with
// intent, 7 degrees of slip starts one after 0.08 s, as the limits are then 2 m/s and 6 degrees;
// without intent, 5 is under minSpeed.
void DriftManager::UpdateState(float speed, bool intent) {
    const bool slow = allowLowSpeedDrift && intent && speed >= lowSpeedMin && speed <= lowSpeedMax;
    const float slip = std::abs(driftAngle);
    bool state = false;
    if (speed >= (slow ? lowSpeedMin : minSpeed) && controller->IsGrounded()) {
        if (drifting) {
            exitTimer = intent || slip > (slow ? lowSpeedExitAngle : exitAngleDeg) ? 0 : exitTimer + Step;
            if (exitTimer < exitHoldTime) return;
        } else {
            enterTimer = slip >= (slow ? lowSpeedEnterAngle : enterAngleDeg) ? enterTimer + Step : 0;
            if (enterTimer < enterHoldTime) return;
            state = true;
        }
    }
    enterTimer = exitTimer = 0;
    SetDrift(state);
}

// The sideways push grows with the slip beyond the desired angle, plus a share of how fast that
// error changes. At 12 m/s with no steering the aim is 35 degrees, so a steady 45 gives an excess
// of 10, a ramp of SmoothStep at 0.4 = 0.352 and about 317 N.
void DriftManager::PushRear(float speed) {
    if (!enableAssist || !drifting || speed <= SlowestAssist || driftAssistStrength <= 0) {
        previousError = 0;
        return;
    }
    const float pace = InverseLerp(lowSpeedMin, std::max(assistFullAtSpeed, lowSpeedMin + Small), speed);
    const float aim = Lerp(targetDriftAngle, TransitionAim, transitionTimer > 0 ? TransitionShare : 0);
    const float desired = std::abs(steerAngleContribution * shapedSteering + Lerp(LowSpeedAim, aim, pace));
    const float error = std::abs(driftAngle) - desired;
    const float excess = error + derivativeGain * (error - previousError) / Step;
    previousError = error;

    const float ramp = SmoothStep(0, 1, Clamp(excess, 0.0f, WidestDrift) / std::max(assistRampAngle, Small));
    const float force = driftAssistStrength * maxAssistForce * Lerp(LowSpeedForceShare, 1, pace) * ramp *
                        Clamp01(speed / std::max(assistFullAtSpeed, Small));
    rb->AddForceAtPosition(transform().Right() * (Sign(driftAngle) * force), RearAxleCentre());
}

// The torque opposes the yaw and grows with spin, slip and speed. At 8 m/s, 2.3 rad/s and 55
// degrees it is 2.3 * 1.8 * 1.6 * 2.3, about 15.2 N m per kg.
void DriftManager::DampYaw(float speed) const {
    const float yawRate = rb->AngularVelocity().y;
    const float byRate = Lerp(0.8f, 2.3f, InverseLerp(yawRateSoftLimit, yawRateHardLimit, std::abs(yawRate)));
    const float byAngle = Lerp(0.6f, 1.8f, InverseLerp(10, 55, std::abs(driftAngle)));
    const float bySpeed = InverseLerp(0.5f, 8, speed);
    rb->AddTorque(Vec3::Up * (rb->Mass() * bySpeed * byRate * byAngle * yawDamping * -yawRate));
}

void DriftManager::PushForward(float speed) const {
    // At 3.25 m/s half the push is left; with no throttle that is 0.35 * 1600 * 0.5 = 280 N.
    const float fade = 1 - Clamp01(speed / std::max(forwardAssistMaxAtSpeed, Small));
    rb->AddForce(transform().Forward() * (Lerp(IdlePushShare, 1, shapedThrottle) * lowSpeedForwardAssist * fade));
}

Vec3 DriftManager::RearAxleCentre() const {
    if (rearAxleCenterOverride) return rearAxleCenterOverride->Position();
    if (rearLeft && rearRight) return Lerp(rearLeft->transform().Position(), rearRight->transform().Position(), 0.5f);
    return transform().ToWorldPoint(UsualRearAxle);
}
