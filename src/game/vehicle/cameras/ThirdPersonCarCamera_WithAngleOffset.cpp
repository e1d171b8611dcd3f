/*
 * Each late frame this smooths a pivot on the car, adds an offset in the car's axes, shortens the
 * result at obstacles, moves the camera toward it and turns it to face the pivot. The animations,
 * the immediate setters and the shake all write currentOffset and currentAngleOffset, which the
 * frame then reads. The turn comes last because it looks from the position just set.
 */
#include "game/vehicle/cameras/ThirdPersonCarCamera_WithAngleOffset.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using FollowCamera = ThirdPersonCarCamera_WithAngleOffset;

namespace {

constexpr float FullSlideSpeed = 10;  // m/s sideways
constexpr float LookAheadShare = 0.5f, SideShiftShare = 0.2f;
constexpr float WallGap = 0.05f, ShortestCast = 0.001f, ShortestLook = 0.01f;  // m
constexpr float ShakeDegreesPerMetre = 2;

// The share of a turn that is made in this frame, for a rate that is given per sixtieth of a second.
float TurnShare(float rate) {
    // The exponential makes the turn independent of frame rate: a rate of 0.25 gives about 0.22 in
    // a sixtieth of a second and 0.39 in a thirtieth, the same as two short steps.
    return 1 - std::exp(-60 * rate * Time::Delta());
}

}  // namespace

void FollowCamera::OnStart() {
    currentOffset = baseOffset;
    currentAngleOffset = baseAngleOffset;
    if (target) body = target->object().GetInParents<Rigidbody>();
    // Starting on the target keeps the pivot from sweeping in from the origin in the first frames.
    pivot = target ? target->ToWorldPoint(targetPivotOffset) : transform().Position();
    lookDirection = (target ? *target : transform()).Forward();
}

void FollowCamera::OnLateUpdate() {
    if (!target) return;
    Vec3 wantedPivot = target->ToWorldPoint(targetPivotOffset);
    // Speed and slide are added to copies, so they don't pile up from frame to frame or disturb a
    // running animation.
    Vec3 offset = currentOffset, angles = currentAngleOffset;
    if (enableDynamicStyle && body) {
        // Guards the division below; the field itself is changed and stays at 1.
        if (speedForMaxEffect <= 0) speedForMaxEffect = 1;
        const float pace = Clamp01(body->Velocity().Length() / speedForMaxEffect);
        const float slide = Clamp(target->ToLocalDirection(body->Velocity()).x / FullSlideSpeed, -1.0f, 1.0f);
        // At half of speedForMaxEffect the default {0, 2, -6} becomes {0, 2.2, -7}: a metre
        // further back and a little higher.
        offset += Vec3{0, heightAddAtMaxSpeed, -zoomOutAmount} * pace;
        wantedPivot += target->Forward() * (pace * lookAheadDistance * LookAheadShare) -
                       target->Right() * (driftSideMultiplier * slide * SideShiftShare);
        angles -= Vec3{pace * maxSpeedPitch, 0, slide * maxDriftRoll};
    }
    pivot = SmoothDamp(pivot, wantedPivot, pivotVelocity, pivotSmoothTime, Time::Delta());
    const Vec3 wanted = Unobstructed(pivot + target->ToWorldDirection(offset));
    transform().SetPosition(
        SmoothDamp(transform().Position(), wanted, cameraVelocity, followSmoothTime, Time::Delta()));
    Turn(angles);
}

Vec3 FollowCamera::Unobstructed(Vec3 wanted) const {
    const Vec3 way = wanted - pivot;
    // So short a way has no usable direction to cast along.
    if (way.Length() <= ShortestCast) return wanted;
    const auto hit =
        Physics::SphereCast({pivot, way}, collisionRadius, way.Length(), {obstructionMask, Triggers::Ignore});
    // A hit at 3 m puts the camera 2.95 m from the pivot; with one at 0.4 m minDistance wins and
    // gives 0.5 m.
    return hit ? pivot + way.Normalized() * std::max(minDistance, hit->distance - WallGap) : wanted;
}

void FollowCamera::Turn(Vec3 angles) {
    const Vec3 toPivot = pivot - transform().Position();
    // With the camera almost on the pivot there is no direction to normalise, so it keeps the one
    // it has.
    const Vec3 look = toPivot.Length() < ShortestLook ? transform().Forward() : toPivot.Normalized();
    lookDirection = Slerp(lookDirection, look, TurnShare(lookDirSmoothTime));
    // Yaw turns about the world's up axis first; roll and then pitch follow about the yawed axes,
    // so they stay relative to the view.
    const Quat yawed = Quat::AngleAxis(angles.y, Vec3::Up) * Quat::LookRotation(lookDirection);
    const Quat wanted =
        Quat::AngleAxis(angles.x, yawed * Vec3::Right) * Quat::AngleAxis(angles.z, yawed * Vec3::Forward) * yawed;
    // One rotation carries both effects, so the quicker of the two rates drives it.
    const float share = TurnShare(std::max(rotationSmoothTime, angleSmoothTime));
    transform().SetRotation(Slerp(transform().Rotation(), wanted, share));
}

void FollowCamera::StartOffsetAnimation(Vec3 targetOffset, float duration, std::optional<Curve> curve) {
    // Two routines writing the same offset would fight, so the earlier one ends first. The new one
    // starts from wherever that left the offset, without a jump.
    offsetAnimation.Stop();
    offsetAnimation = Start(Animate(&currentOffset, targetOffset, duration, curve.value_or(offsetAnimCurve)));
}

void FollowCamera::StartAngleAnimation(Vec3 targetAngleOffsetDegrees, float duration, std::optional<Curve> curve) {
    angleAnimation.Stop();
    angleAnimation =
        Start(Animate(&currentAngleOffset, targetAngleOffsetDegrees, duration, curve.value_or(offsetAnimCurve)));
}

void FollowCamera::SetOffsetImmediate(Vec3 offset) {
    offsetAnimation.Stop();
    currentOffset = offset;
}

void FollowCamera::SetAngleImmediate(Vec3 angleOffsetDegrees) {
    angleAnimation.Stop();
    currentAngleOffset = angleOffsetDegrees;
}

void FollowCamera::Shake(float magnitude, float duration) {
    shake.Stop();
    shake = Start(ShakeFor(magnitude > 0 ? magnitude : shakeMagnitude, duration));
}

Routine FollowCamera::Animate(Vec3* value, Vec3 to, float duration, Curve curve) {
    if (duration <= 0) duration = defaultAnimDuration;
    const Vec3 from = *value;
    // Counting from one frame's delta makes the first step move at once. The exact end value is
    // written after the loop, since the last step rarely lands on the duration and a curve need
    // not end at 1.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        *value = LerpUnclamped(from, to, curve.Evaluate(elapsed / duration));
        co_await NextFrame();
    }
    *value = to;
}

Routine FollowCamera::ShakeFor(float magnitude, float duration) {
    // The jolts are added to these saved values, not to the last frame's, so they don't drift, and
    // the end can restore them exactly.
    const Vec3 offset = currentOffset, angles = currentAngleOffset;
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        const float phase = Time::Now() * shakeRoughness;
        // Fades evenly to nothing: a magnitude of 0.2 gives 0.4 at the start and 0.2 halfway.
        const float strength = 2 * magnitude * (1 - elapsed / duration);
        // The axes read the noise along different lines, so they don't move in step.
        const Vec2 jolt = Vec2{Noise(phase, 0) - 0.5f, Noise(0, phase) - 0.5f} * strength;
        currentOffset = offset + Vec3{jolt.x, jolt.y, 0};
        // The parts swap places because a sideways jolt goes with yaw, about y, and an upward one
        // with pitch, about x.
        currentAngleOffset = angles + Vec3{jolt.y, jolt.x, 0} * ShakeDegreesPerMetre;
        co_await NextFrame();
    }
    currentOffset = offset;
    currentAngleOffset = angles;
}
