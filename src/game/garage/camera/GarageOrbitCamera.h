// Circles the car as the player drags and pinches. It can fly to a fixed pose, and a drag brings it back.
#pragma once

#include <optional>

#include "game/garage/GarageFwd.h"

namespace engine {
struct Touch;
}
class CarPartSlotCameraPoseMap;

class GarageOrbitCamera : public engine::Component {
public:
    static constexpr int ExecutionOrder = CameraOrder;

    engine::Ref<engine::Transform> target;
    engine::Vec3 pivotOffset{0, 0.8f, 0};
    float distance = 4.5f, minDistance = 2.2f, maxDistance = 7.5f;  // m
    // Drags move yaw and pitch at once as goals, and the drawn angles follow them. Only pitch has
    // limits; yaw may run on past 360.
    float yaw = 0, pitch = 15, minPitch = -10, maxPitch = 45;       // degrees
    float sensitivity = 0.22f;                                      // degrees per pixel
    float microBoost = 1.75f;                                       // the gain of the smallest drags
    float maxDegreesPerSecond = 360;
    float smooth = 14;  // 1/s
    bool enableZoom = true;
    float zoomSpeed = 0.35f;
    float pinchZoomSpeed = 0.015f;  // m per pixel
    bool blockWhenPointerOverUI = true;
    // Stops the drags and zoom of the free orbit, while its smoothing goes on. Flights set it too,
    // and the return to orbiting clears it, even if a caller had locked the input before.
    bool inputLocked = false;
    float focusMoveDuration = 0.25f;  // s
    float returnDragThresholdPx = 4;
    float returnToFreeDuration = 0.35f;  // s
    engine::Ref<CarPartSlotCameraPoseMap> poseMap;
    std::string wheelPoseSlotId = "Wheel";
    bool autoFocusOnStates = true;
    float stateFocusDuration = 0.35f;  // s

    // With snap the drawn angles jump to yaw and pitch; the goals themselves stay as they are.
    void SetTarget(const engine::Ref<engine::Transform>& newTarget, bool snap);
    void SetInputLocked(bool locked);
    // With returnOnDrag, a drag of returnDragThresholdPx ends the focus. With stayFocused the pose
    // is held after arrival; otherwise the free orbit resumes from there.
    void FocusToPose(const engine::Ref<engine::Transform>& pose, float duration, bool returnOnDrag, bool stayFocused);
    void ReturnToFree();
    // Flying to a pose or holding it.
    bool IsFocused() const { return _focusActive; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    // Holds goals, drawn angles and their speeds together, so that a return resumes the orbit in
    // mid-motion just as it was left.
    struct OrbitSnapshot {
        float yaw = 0, pitch = 0, distance = 0, currYaw = 0, currPitch = 0, yawVel = 0, pitchVel = 0;
    };

    void OnSignal(GarageUIStateChangedSignal signal) { ApplyVisual(signal.Current, signal.Requested); }
    void ApplyVisual(GarageUIState current, GarageUIState requested);
    void ForgetPointers();
    void SnapAngles();
    void FlyBack();
    void FlyToPose(const engine::Touch& pointer);
    bool IsDraggedAway(const engine::Touch& pointer);
    void Orbit(const engine::Touch& pointer);
    void Turn(const engine::Touch& pointer);
    void Zoom();
    // True once it has arrived.
    bool Fly(const engine::Pose& from, const engine::Pose& to, float& progress, float duration);
    engine::Vec3 Pivot() const;
    engine::Pose OrbitPose(float atPitch, float atYaw, float atDistance) const;

    float _currYaw = 0, _currPitch = 0, _yawVel = 0, _pitchVel = 0;
    // Empty means that no gesture is under way, so the next position only marks a start and moves
    // nothing.
    std::optional<engine::Vec2> _lastPointerPos, _focusDownPos;
    std::optional<float> _lastPinchDist;
    bool _focusActive = false, _focusReturnOnDrag = false, _focusStay = true, _returningToFree = false;
    // Progress of the two flights, set back to 0 at each start. _focusT grows past 1 while a pose
    // is held.
    float _focusT = 0, _returnT = 0;
    engine::Pose _focusFrom, _focusTo, _returnFrom;
    OrbitSnapshot _freeSnap;
    SubscriptionToken _token;
};
