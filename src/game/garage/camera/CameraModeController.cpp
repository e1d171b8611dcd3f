/*
 * Switches on the rig of the current mode and switches off the others. SetMode is the one place
 * where the mode changes: ToggleMode, Cycle and OnCreate all go through it. SetTarget hands the
 * target to each rig that exists, even to those that are off, so a later change of mode finds it
 * already set.
 */
#include "game/garage/camera/CameraModeController.h"

#include "engine/render/Camera.h"
#include "game/garage/GarageHelpers.h"
#include "game/garage/camera/GarageOrbitCamera.h"
#include "game/vehicle/cameras/ChaseFollowCamera.h"

using namespace engine;
using namespace garage;

void CameraModeController::OnCreate() {
    if (!garageOrbit) garageOrbit = FindInScene<GarageOrbitCamera>();
    if (!chaseFollow) chaseFollow = FindInScene<ChaseFollowCamera>();
    AddClick(modeButton, this, [this] { NextMode(true); });
    if (target) SetTarget(target, true);
    SetMode(startMode, true);
}

void CameraModeController::SetMode(CameraMode mode, bool snap) {
    _mode = mode;
    SwitchCamera(garageOrbit, mode == CameraMode::GarageOrbit);
    int followMode = static_cast<int>(CameraMode::ChaseFollow);
    for (const auto& follow : FollowCameras()) {
        // Counts the rigs up from ChaseFollow, which is 1, so FisheyeFollow, 3, picks the third.
        // FollowCameras must keep the order of the enum.
        const bool chosen = followMode++ == static_cast<int>(mode);
        SwitchCamera(follow, chosen);
        if (follow && chosen && snap) follow->SnapToDefaultAngles();
    }
}

void CameraModeController::SwitchCamera(const Ref<Component>& rig, bool on) const {
    if (!rig) return;
    if (toggleGameObjects) {
        rig->object().SetActive(on);
    } else {
        rig->SetEnabled(on);
    }
    if (const auto camera = rig->Get<Camera>()) camera->SetEnabled(on);
}

void CameraModeController::SetTarget(const Ref<Transform>& t, bool snap) {
    target = t;
    if (garageOrbit) garageOrbit->SetTarget(target, snap);
    for (const auto& follow : FollowCameras()) {
        if (follow) follow->SetTarget(target, snap);
    }
}

void CameraModeController::ToggleMode(bool snap) {
    SetMode(_mode == CameraMode::GarageOrbit ? CameraMode::ChaseFollow : CameraMode::GarageOrbit, snap);
}

void CameraModeController::Cycle(int step, bool snap) {
    // Must match the number of modes. From FisheyeFollow a step of 1 gives 4, which wraps to 0,
    // GarageOrbit.
    constexpr int ModeCount = 4;
    SetMode(static_cast<CameraMode>(Wrap(static_cast<int>(_mode) + step, ModeCount)), snap);
}
