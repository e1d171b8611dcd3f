/*
 * Moves the camera once per late update in one of three ways: flying back to the free orbit,
 * flying to or holding a pose, or orbiting the target. A running flight back takes precedence over
 * a focus. Drags and zoom change the goal angles and the distance; the drawn angles follow
 * smoothly, while the distance applies at once. FocusToPose stores the orbit before it leaves, and
 * ReturnToFree relies on that snapshot, so it must come after a focus. Both kinds of flight lock
 * the input until orbiting resumes.
 */
#include "game/garage/camera/GarageOrbitCamera.h"

#include "engine/input/Input.h"
#include "game/garage/GarageHelpers.h"
#include "game/garage/camera/CarPartSlotCameraPoseMap.h"

using namespace engine;
using namespace garage;

namespace {

// Keeps a duration of zero from dividing by zero in Fly.
constexpr float ShortestTime = 0.01f;
constexpr float SlowestSmoothing = 0.01f;
constexpr float UnboostedDragPixels = 25;
constexpr float TouchGain = 1.25f;
constexpr float ScrollPerNotch = 120;

bool ShowsWheels(GarageUIState state) {
    return state == GarageUIState::Wheels || state == GarageUIState::Rim;
}

}  // namespace

void GarageOrbitCamera::OnEnable() {
    ForgetPointers();
    _focusDownPos.reset();
    SnapAngles();
    _token = Listen<GarageUIStateChangedSignal>(this, &GarageOrbitCamera::OnSignal);
}

void GarageOrbitCamera::OnDisable() {
    StopListening(_token);
}

void GarageOrbitCamera::SetTarget(const Ref<Transform>& newTarget, bool snap) {
    target = newTarget;
    if (snap && target) SnapAngles();
}

void GarageOrbitCamera::SetInputLocked(bool locked) {
    inputLocked = locked;
    ForgetPointers();
}

// A null pose changes nothing. A positive duration also replaces focusMoveDuration for later
// flights; zero or less keeps the present one.
void GarageOrbitCamera::FocusToPose(const Ref<Transform>& pose, float duration, bool returnOnDrag, bool stayFocused) {
    if (!pose) return;
    _freeSnap = {yaw, pitch, distance, _currYaw, _currPitch, _yawVel, _pitchVel};
    _focusFrom = transform().WorldPose();
    _focusTo = pose->WorldPose();
    _focusT = 0;
    _focusReturnOnDrag = returnOnDrag;
    _focusStay = stayFocused;
    _focusActive = true;
    _focusDownPos.reset();
    if (duration > 0) focusMoveDuration = duration;
    SetInputLocked(true);
}

void GarageOrbitCamera::ReturnToFree() {
    _focusActive = false;
    _returningToFree = true;
    _returnFrom = transform().WorldPose();
    _returnT = 0;
    _focusDownPos.reset();
    SetInputLocked(true);
}

void GarageOrbitCamera::ApplyVisual(GarageUIState current, GarageUIState requested) {
    if (!autoFocusOnStates || !poseMap || !(ShowsWheels(current) || ShowsWheels(requested))) return;
    const Ref<Transform> pose = poseMap->TryGetPose(wheelPoseSlotId);
    if (!pose) return Log::Warning("[GarageOrbitCamera] Pose bulunamadı: {}", wheelPoseSlotId);
    FocusToPose(pose, stateFocusDuration, true, true);
}

void GarageOrbitCamera::OnLateUpdate() {
    if (!target) return;
    const Touch& pointer = Input::PrimaryTouch();
    // A press over the interface skips the whole frame's movement, flights included. Forgetting
    // the pointer makes the next drag start from a delta of zero.
    if (pointer.IsPressed() && blockWhenPointerOverUI && ui::IsPointerOverUi(pointer.id)) {
        ForgetPointers();
    } else if (_returningToFree) {
        FlyBack();
    } else if (_focusActive) {
        FlyToPose(pointer);
    } else {
        Orbit(pointer);
    }
}

bool GarageOrbitCamera::Fly(const Pose& from, const Pose& to, float& progress, float duration) {
    progress += Time::UnscaledDelta() / std::max(duration, ShortestTime);
    const float eased = SmoothStep(0, 1, Clamp01(progress));
    transform().SetPose({Lerp(from.position, to.position, eased), Slerp(from.rotation, to.rotation, eased)});
    return progress >= 1;
}

void GarageOrbitCamera::FlyBack() {
    // Worked out anew each frame, so the flight still ends in the right place if the target moves
    // meanwhile.
    const Pose goal = OrbitPose(_freeSnap.pitch, _freeSnap.yaw, _freeSnap.distance);
    if (!Fly(_returnFrom, goal, _returnT, returnToFreeDuration)) return;
    _returningToFree = false;
    yaw = _freeSnap.yaw;
    pitch = _freeSnap.pitch;
    distance = _freeSnap.distance;
    _currYaw = _freeSnap.currYaw;
    _currPitch = _freeSnap.currPitch;
    _yawVel = _freeSnap.yawVel;
    _pitchVel = _freeSnap.pitchVel;
    SetInputLocked(false);
}

bool GarageOrbitCamera::IsDraggedAway(const Touch& pointer) {
    if (!_focusReturnOnDrag || !pointer.IsPressed()) {
        _focusDownPos.reset();
    } else if (!_focusDownPos) {
        _focusDownPos = pointer.position;
    } else {
        // Measured from the point of the press, not from the last frame, so slow drags add up:
        // with a threshold of 4, moves of 3 and then 2 pixels the same way make 5 and count.
        return Distance(pointer.position, *_focusDownPos) >= returnDragThresholdPx;
    }
    return false;
}

void GarageOrbitCamera::FlyToPose(const Touch& pointer) {
    if (IsDraggedAway(pointer)) return ReturnToFree();
    // With _focusStay this goes on after arrival, which holds the pose and keeps the input locked
    // until a return to the free orbit.
    if (!Fly(_focusFrom, _focusTo, _focusT, focusMoveDuration) || _focusStay) return;

    // Turns the view from the pose to the pivot into orbit angles, so orbiting goes on from there.
    // The speeds are cleared below, or the smoothing would carry on an old movement.
    const Vec3 angles = Quat::LookRotation((Pivot() - transform().Position()).Normalized()).EulerAngles();
    yaw = angles.y;
    pitch = angles.x;
    SnapAngles();
    _yawVel = _pitchVel = 0;
    _focusActive = false;
    SetInputLocked(false);
}

void GarageOrbitCamera::Orbit(const Touch& pointer) {
    if (inputLocked) {
        ForgetPointers();
    } else {
        Turn(pointer);
        if (enableZoom) Zoom();
    }
    // A smooth of 14 gives about 0.07 s; the floor prevents a division by zero.
    const float smoothTime = 1 / std::max(smooth, SlowestSmoothing);
    _currYaw = SmoothDampAngle(_currYaw, yaw, _yawVel, smoothTime, Time::UnscaledDelta());
    _currPitch = SmoothDampAngle(_currPitch, pitch, _pitchVel, smoothTime, Time::UnscaledDelta());
    transform().SetPose(OrbitPose(_currPitch, _currYaw, distance));
}

void GarageOrbitCamera::Turn(const Touch& pointer) {
    if (!pointer.IsPressed()) return _lastPointerPos.reset();
    const Vec2 delta = pointer.position - _lastPointerPos.value_or(pointer.position);
    _lastPointerPos = pointer.position;

    // Small drags gain more: with a microBoost of 1.75, a move of 12.5 pixels is multiplied by
    // 1.375 and one of 25 pixels by 1.
    float gain = sensitivity * Lerp(microBoost, 1.0f, delta.Length() / UnboostedDragPixels);
    if (pointer.id != Input::MouseTouchId) gain *= TouchGain;
    // At 360 degrees per second, a frame of 0.02 s turns by at most 7.2 degrees about each axis.
    const float limit = Time::UnscaledDelta() * maxDegreesPerSecond;
    yaw += Clamp(delta.x * gain, -limit, limit);
    pitch = Clamp(pitch - Clamp(delta.y * gain, -limit, limit), minPitch, maxPitch);
}

void GarageOrbitCamera::Zoom() {
    const auto approach = [this](float metres) { distance = Clamp(distance - metres, minDistance, maxDistance); };
    if (Input::Wheel() != 0) approach(Input::Wheel() * ScrollPerNotch * zoomSpeed * Time::UnscaledDelta());

    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() < 2 || !touches[0].IsPressed() || !touches[1].IsPressed()) return _lastPinchDist.reset();
    const float spread = Distance(touches[0].position, touches[1].position);
    // At 0.015 m per pixel, fingers that spread by 100 pixels bring the camera 1.5 m nearer. The
    // first frame of a pinch only records the spread.
    if (_lastPinchDist) approach((spread - *_lastPinchDist) * pinchZoomSpeed);
    _lastPinchDist = spread;
}

void GarageOrbitCamera::ForgetPointers() {
    _lastPointerPos.reset();
    _lastPinchDist.reset();
}

void GarageOrbitCamera::SnapAngles() {
    _currYaw = yaw;
    _currPitch = pitch;
}

Vec3 GarageOrbitCamera::Pivot() const {
    return target->Position() + pivotOffset;
}

Pose GarageOrbitCamera::OrbitPose(float atPitch, float atYaw, float atDistance) const {
    const Quat rotation = Quat::Euler(atPitch, atYaw, 0);
    return {Pivot() + rotation * Vec3{0, 0, -atDistance}, rotation};
}
