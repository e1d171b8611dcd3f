/*
 * Each frame this eases the camera toward a point by the camera manager's target and then aims
 * just above the car. velecityBased picks the path: one sets the offset behind the direction of
 * travel, the other orbits by a smoothed drift angle. Both end in MoveAndAim, and neither runs
 * until the target's DriftHelper has been found.
 */
#include "game/vehicle/cameras/DriftCam.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/handling/DriftHelper.h"

using namespace engine;

namespace {

constexpr float FollowRate = 5;     // 1/s
constexpr float SlowestTravel = 2;  // m/s
constexpr Vec3 AimAbove{0, 1.2f, 0};

}  // namespace

// The circle lies in world axes, so an angle of -90 gives targetPos + {0, height, -distance},
// whatever way the car faces.
Vec3 DriftCam::OrbitPosition(Vec3 targetPos, float distance, float angleDeg, float height) {
    const float radians = angleDeg * DegToRad;
    return targetPos + Vec3{std::cos(radians) * distance, height, std::sin(radians) * distance};
}

void DriftCam::OnStart() {
    velesityTarget = object().AddChild("DriftVelTarget_" + object().Name()).transform();
}

void DriftCam::OnUpdate() {
    const Ref<CameraManager>& manager = CameraManager::Instance;
    if (!manager || !manager->target) return;
    const Object& car = manager->target->object();
    // A change of target brings a new lookup, which uses up that frame; a car without a helper
    // leaves the camera where it is.
    if (!driftHelper || &driftHelper->object() != &car) {
        driftHelper = car.Get<DriftHelper>();
        return;
    }
    velecityBased ? FollowVelocity(*manager) : FollowDriftAngle(car.transform());
}

void DriftCam::FollowVelocity(const CameraManager& manager) {
    if (manager.rigi) velocity = manager.rigi->Velocity();
    const Vec3 car = manager.target->Position();
    const bool moving = velocity.Length() > SlowestTravel;
    // Near standstill the velocity has no steady direction, so the car's own rotation stands in
    // for it.
    velesityTarget->SetPose({car, moving ? Quat::LookRotation(velocity) : manager.target->Rotation()});
    MoveAndAim(velesityTarget->ToWorldPoint(offset), car + AimAbove);
}

void DriftCam::FollowDriftAngle(const Transform& car) {
    driftAngle = Lerp(driftAngle, driftHelper->driftAngle, driftAngleMoveSpeed * Time::Delta());
    MoveAndAim(OrbitPosition(car.Position(), std::abs(offset.z), driftAngle * driftAngleMultiplier - 90, offset.y),
               car.Position() + AimAbove + car.Right() * (driftAngle * driftAngleScreenxMoveMultiplier));
}

void DriftCam::MoveAndAim(Vec3 position, Vec3 aim) {
    transform().SetPosition(Lerp(transform().Position(), position, FollowRate * Time::Delta()));
    transform().LookAt(aim);
}
