// A plain chase camera that swings round with the direction of travel, or with the drift angle.
#pragma once

#include "engine/core/Component.h"

class CameraManager;
class DriftHelper;

class DriftCam : public engine::Component {
public:
    float driftAngleMultiplier = 0.2f, driftAngleMoveSpeed = 0.2f, driftAngleScreenxMoveMultiplier = 0.2f;
    engine::Vec3 offset{0, 2, -5};
    bool velecityBased = true;

    static engine::Vec3 OrbitPosition(engine::Vec3 targetPos, float distance, float angleDeg, float height);

    void OnStart() override;
    void OnUpdate() override;

private:
    void FollowVelocity(const CameraManager& manager);
    void FollowDriftAngle(const engine::Transform& car);
    void MoveAndAim(engine::Vec3 position, engine::Vec3 aim);

    engine::Ref<DriftHelper> driftHelper;
    float driftAngle = 0;
    engine::Vec3 velocity;
    engine::Ref<engine::Transform> velesityTarget;
};
