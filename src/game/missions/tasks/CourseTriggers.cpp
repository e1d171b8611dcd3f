/*
 * Turns the player's contact with the course volumes into calls on TaskManager or into flags that
 * Task reads, and animates the marker that offers an event. A drift zone that has reported stays
 * spent until a task gets ready or it is enabled again, and a crossed finish until Task arms it
 * again.
 */
#include "game/missions/tasks/CourseTriggers.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/missions/Tags.h"
#include "game/missions/hud/TaskManagerUI.h"
#include "game/missions/score/ScoreManager.h"
#include "game/missions/tasks/TaskManager.h"
#include "game/vehicle/cameras/CameraManager.h"

using namespace engine;

void CheckPoint::OnTriggerEnter(Collider& other) {
    if (other.HasTag(event_tags::Player)) TaskManager::Instance->TaskCheckPointTrigger(checkPointID);
}

void DriftZone::OnCreate() {
    ScoreManager::OnDriftScore.Subscribe(this, [this](const DriftReport& drift) {
        driftAngle = drift.driftAngleNormalize;
        Log::Info("{}", driftAngle);
    });
    // A restart leaves the course shown.
    TaskManager::OnTaskReady.Subscribe(this, [this](Task&) { IsOk = false; });
}

void DriftZone::OnTriggerStay(Collider& other) {
    constexpr int LeastAngle = 10;
    // Tested throughout the stay, so a slide that starts inside counts too; an angle of 10 is not
    // enough, 11 is.
    if (IsOk || driftAngle <= LeastAngle || !other.HasTag(event_tags::Player)) return;
    IsOk = true;
    TaskManager::Instance->DriftZone(checkPointID);
}

void Finish::OnFinish() const {
    TaskManager::Instance->TaskFinishTrigger();
}

void Finish::OnTriggerEnter(Collider& other) {
    if (!taskReady || !finishIsActive || !other.HasTag(event_tags::Player)) return;
    // Cleared before the report, because a lap begun by it may set taskReady again through
    // Task::DisarmFinish, and clearing afterwards would undo that.
    taskReady = finishIsActive = false;
    OnFinish();
}

void TaskTriggerArea::OnTriggerStay(Collider& other) {
    if (other.HasTag(event_tags::Player)) carIsArea = true;
}

void TaskTriggerArea::OnTriggerExit(Collider& other) {
    if (other.HasTag(event_tags::Player)) carIsArea = false;
}

void TaskStartPoint::OnStart() {
    task = GetInParents<Task>();
}

void TaskStartPoint::OnUpdate() {
    constexpr float PulseSpeed = 3, PulseSize = 0.5f, IconScale = 3, ObjScale = 1.5f;
    scale += Time::Delta() * PulseSpeed;
    if (!CameraManager::Instance || !CameraManager::Instance->target) return;
    // The icon swings between 2.5 and 3.5 and the object, in the opposite sense, between 1 and 2.
    const float pulse = PulseSize * std::sin(scale);
    if (missionIcon) {
        Transform& icon = missionIcon->transform();
        const Vec3 toPlayer = CameraManager::Instance->target->Position() - icon.Position();
        icon.SetLocalScale(Vec3::One * (IconScale + pulse));
        // Yaw only: height is ignored, and a player straight along +x gives 90 degrees.
        icon.SetEuler({0, std::atan2(toPlayer.x, toPlayer.z) * RadToDeg, 0});
    }
    if (missionObj) missionObj->transform().SetLocalScale(Vec3::One * (ObjScale - pulse));
}

void TaskStartPoint::OnTriggerEnter(Collider& other) {
    if (other.HasTag(event_tags::Player)) TaskManagerUI::Instance->TaskComfirmPanel(*task);
}
