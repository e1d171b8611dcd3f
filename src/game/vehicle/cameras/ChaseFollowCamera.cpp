/*
 * Follows a target from an orbit that the player can drag and zoom, and separately detects
 * drifting. Each late update turns input into yaw and pitch, eases them back to their defaults
 * after a pause, adds a swing from the body's slip, then moves the camera. The angles are relative
 * to the target's rotation, so the view turns with it. DriftCameraDriver does not move the camera;
 * it keeps a drift state from the angle between heading and travel.
 */
#include "game/vehicle/cameras/ChaseFollowCamera.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Pointer.h"

using namespace engine;

namespace {

constexpr float LongAgo = 999;                             // s
constexpr float SmallestDrag = 0.001f, BoostedBelow = 25;  // pixels a frame
constexpr float TouchGain = 1.25f;
constexpr float SmallestScroll = 0.01f, SlowestFollow = 0.01f;
constexpr float TinySquare = 1e-6f, SmallestFlatSquare = 0.01f;
constexpr float SmallestSlipRange = 0.0001f;  // degrees

// The share of the remaining way that is covered in this time.
float Decay(float rate, float dt) {
    // Exponential decay makes the result independent of the frame rate: a rate of 5 covers about
    // 39% in 0.1 s, whether in one step or in two of 0.05 s.
    return 1 - std::exp(-rate * dt);
}

}  // namespace

float ChaseFollowCamera::SignedYawDeg(Vec3 from, Vec3 to) {
    // Vectors this short have no reliable direction, so they count as no turn.
    if (from.LengthSquared() < TinySquare || to.LengthSquared() < TinySquare) return 0;
    return SignedAngle(from, to, Vec3::Up);
}

void ChaseFollowCamera::SetTarget(const Ref<Transform>& newTarget, bool snap) {
    target = newTarget;
    body = target ? target->object().GetInParents<Rigidbody>() : nullptr;
    if (!snap || !target) return;
    yaw = defaultYaw;
    pitch = defaultPitch;
    // Clears the damping speeds, which would otherwise carry the motion from the old target over
    // to the new one. The position itself is not moved here, so the camera still glides to its
    // place.
    flatVelocity = {};
    verticalVelocity = _reactionYawAdd = 0;
}

void ChaseFollowCamera::SnapToDefaultAngles() {
    yaw = defaultYaw;
    pitch = defaultPitch;
    // Counts as a long idle time, so the usual wait before returning to the defaults does not
    // apply.
    _sinceRelease = LongAgo;
}

void ChaseFollowCamera::SetDefaultAngles(float yawDeg, float pitchDeg, bool alsoSnapNow) {
    defaultYaw = yawDeg;
    defaultPitch = pitchDeg;
    if (alsoSnapNow) SnapToDefaultAngles();
}

void ChaseFollowCamera::SetInputLocked(bool locked) {
    inputLocked = locked;
    ResetInputState();
}

void ChaseFollowCamera::ResetInputState() {
    // Without a last position, the next drag or pinch starts from zero movement instead of
    // jumping.
    lastPointer.reset();
    lastPinch.reset();
    _sinceRelease = 0;
}

void ChaseFollowCamera::OnEnable() {
    ResetInputState();
    // Must follow ResetInputState, which sets this to 0.
    _sinceRelease = LongAgo;
    _reactionYawAdd = 0;
}

void ChaseFollowCamera::OnLateUpdate() {
    if (!target) return;
    // Unscaled time keeps the camera moving when the game's time is slowed or stopped.
    const float dt = Time::UnscaledDelta();
    const Touch& pointer = Input::PrimaryTouch();
    const bool pressed = pointer.IsPressed();
    // Blocked input stops dragging, zooming, returning and the slip swing, but the camera goes on
    // following its target.
    if (inputLocked || (pressed && blockWhenPointerOverUI && ui::IsPointerOverUi(pointer.id))) {
        ResetInputState();
        return Follow(dt);
    }
    if (pressed) {
        Drag(pointer, dt);
    } else {
        lastPointer.reset();
        _sinceRelease += dt;
    }
    if (enableZoom) Zoom(dt);
    if (!pressed && _sinceRelease >= returnDelay) ReturnToDefault(dt);
    SwingWithSlip(dt);
    Follow(dt);
}

void ChaseFollowCamera::Drag(const Touch& pointer, float dt) {
    const Vec2 delta = pointer.position - lastPointer.value_or(pointer.position);
    lastPointer = pointer.position;
    if (delta.Length() <= SmallestDrag) return;
    const bool finger = pointer.id != Input::MouseTouchId;
    // Small movements get extra gain: with a microBoost of 2, a drag of 5 pixels is multiplied by
    // 1.8, and one of 25 pixels by 1.
    const float gain = sensitivity * Lerp(microBoost, 1, delta.Length() / BoostedBelow) * (finger ? TouchGain : 1);
    // The most the view may turn in this frame: 180 degrees a second over 0.02 s allows 3.6.
    const float limit = dt * maxDegreesPerSecond;

    float yawStep = allowYaw ? yawMultiplier * Clamp(delta.x * gain, -limit, limit) : 0;
    if (yawOnlyRight) yawStep = std::max(yawStep, 0.0f);
    if (yawOnlyLeft) yawStep = std::min(yawStep, 0.0f);
    yaw = clampYaw ? Clamp(yaw + yawStep, minYaw, maxYaw) : yaw + yawStep;
    const float pitchStep = allowPitch ? pitchMultiplier * Clamp(delta.y * gain, -limit, limit) : 0;
    pitch = Clamp(pitch - pitchStep, minPitch, maxPitch);
    _sinceRelease = 0;
}

void ChaseFollowCamera::Zoom(float dt) {
    const auto moveAway = [this](float metres) {
        // The camera sits at negative z, hence the swapped and negated bounds: distances of 3 to
        // 10 keep z in -10..-3.
        followOffset.z = Clamp(followOffset.z - metres, -maxDistance, -minDistance);
    };
    if (std::abs(Input::Wheel()) >= SmallestScroll) moveAway(Input::Wheel() * zoomSpeed * dt);

    const std::vector<Touch>& touches = Input::Touches();
    // Lifting either finger forgets the spread, so a new pinch does not start with a jump.
    if (touches.size() < 2 || !touches[0].IsPressed() || !touches[1].IsPressed()) return lastPinch.reset();
    const float spread = Distance(touches[0].position, touches[1].position);
    if (lastPinch) moveAway((spread - *lastPinch) * pinchZoomSpeed);
    lastPinch = spread;
}

void ChaseFollowCamera::ReturnToDefault(float dt) {
    const float share = Decay(returnSpeed, dt);
    // DeltaAngle takes the short way round: from 350 to 0 it turns 10 degrees forward, not 350
    // back.
    yaw += DeltaAngle(yaw, defaultYaw) * share;
    pitch = Clamp(Lerp(pitch, defaultPitch, share), minPitch, maxPitch);
}

void ChaseFollowCamera::SwingWithSlip(float dt) {
    if (!enableSlipReaction || !body) {
        _reactionYawAdd = 0;
        return;
    }
    const Vec3 travel = body->Velocity().WithY(0), heading = target->Forward().WithY(0);
    float wanted = 0, rate = alignReturnSpeed;
    // At low speed the direction of travel means little, so the wanted swing stays 0 and the
    // present one fades at alignReturnSpeed.
    if (travel.Length() >= minSpeedForSlip) {
        if (heading.LengthSquared() < TinySquare) return;
        const float slip = SignedYawDeg(heading, travel);
        wanted = Clamp(slip * slipToYawGain, -maxSlipYaw, maxSlipYaw);
        // Only a growing swing gets the catching rate, which is halfway between the two speeds at
        // a slip of 20 with a maxSlipAngle of 40. A shrinking one eases back at alignReturnSpeed.
        if (std::abs(wanted) >= std::abs(_reactionYawAdd)) {
            rate = Lerp(alignReturnSpeed, slipCatchSpeed, std::abs(slip) / std::max(maxSlipAngle, SmallestSlipRange));
        }
    }
    _reactionYawAdd = Lerp(_reactionYawAdd, wanted, Decay(rate, dt));
}

void ChaseFollowCamera::Follow(float dt) {
    const Vec3 pivot = target->Position() + lookOffset;
    const Vec3 wanted = pivot + target->Rotation() * Quat::Euler(pitch, yaw + _reactionYawAdd, 0) * followOffset;
    const Vec3 now = transform().Position();
    // Height is damped apart from the ground plane, each with its own speed state, so bumps can be
    // smoothed differently. The settings are rates: 10 means a smoothing time of 0.1 s.
    Vec3 next =
        SmoothDamp(now.WithY(0), wanted.WithY(0), flatVelocity, 1 / std::max(followSmoothXZ, SlowestFollow), dt);
    next.y = SmoothDamp(now.y, wanted.y, verticalVelocity, 1 / std::max(followSmoothY, SlowestFollow), dt);
    // Looks from the new position, not the present one, so the rotation fits where the camera is
    // about to be.
    transform().SetPose(
        {next, Slerp(transform().Rotation(), Quat::LookRotation(pivot - next), Decay(rotationSmooth, dt))});
}

void DriftCameraDriver::OnCreate() {
    // A body that is already assigned is kept.
    if (!body) body = GetInParents<Rigidbody>();
}

void DriftCameraDriver::OnUpdate() {
    if (!body || !cam) return;
    const Vec3 travel = body->Velocity().WithY(0), heading = transform().Forward().WithY(0);
    // Slip has no clear meaning when slow, or when travel or heading is nearly vertical, so the
    // drift ends at once without waiting for exitHold.
    if (body->Velocity().Length() * KmhPerMetrePerSecond < minSpeedKmh || travel.LengthSquared() < SmallestFlatSquare ||
        heading.LengthSquared() < SmallestFlatSquare) {
        _drifting = false;
        enterTimer = exitTimer = 0;
        return;
    }
    const float slip = Angle(travel, heading);
    _lastSideSign = Sign(Cross(travel.XZ(), heading.XZ()));
    if (_drifting) {
        // Slip must stay at or below exitSlipAngle for all of exitHold; a single frame above it
        // starts the count again.
        exitTimer = slip > exitSlipAngle ? 0 : exitTimer + Time::Delta();
        _drifting = exitTimer < exitHold;
        if (!_drifting) enterTimer = 0;
    } else {
        // Entering works the same way: with an enterHold of 0.2, slip must reach enterSlipAngle in
        // every frame for 0.2 s, so brief slides do not count.
        enterTimer = slip >= enterSlipAngle ? enterTimer + Time::Delta() : 0;
        _drifting = enterTimer >= enterHold;
        // Each change of state clears the other timer, so the next count starts from zero.
        if (_drifting) exitTimer = 0;
    }
}
