// Switches between the orbit camera and three follow cameras, which all look at one target.
#pragma once

#include <array>

#include "game/garage/GarageFwd.h"

class ChaseFollowCamera;
class GarageOrbitCamera;

enum class CameraMode { GarageOrbit, ChaseFollow, ChaseFollow_2, FisheyeFollow };

class CameraModeController : public engine::Component {
public:
    CameraMode startMode = CameraMode::GarageOrbit;
    engine::Ref<GarageOrbitCamera> garageOrbit;
    engine::Ref<ChaseFollowCamera> chaseFollow, chaseFollow_2, fisheyeFollow;
    engine::Ref<engine::Transform> target;
    bool toggleGameObjects = false;  // switches whole objects, not just the components
    engine::Ref<engine::ui::Button> modeButton;

    CameraMode CurrentMode() const { return _mode; }
    void SetMode(CameraMode mode, bool snap);
    void SetTarget(const engine::Ref<engine::Transform>& t, bool snap);
    void ToggleMode(bool snap);
    void NextMode(bool snap) { Cycle(1, snap); }
    void PrevMode(bool snap) { Cycle(-1, snap); }

    void OnCreate() override;

private:
    // In the order of their modes.
    std::array<engine::Ref<ChaseFollowCamera>, 3> FollowCameras() const {
        return {chaseFollow, chaseFollow_2, fisheyeFollow};
    }
    void Cycle(int step, bool snap);
    void SwitchCamera(const engine::Ref<engine::Component>& rig, bool on) const;

    CameraMode _mode = CameraMode::GarageOrbit;
};
