/*
 * Brings a vehicle to a dead stop at a given pose and keeps it there until it is let go.
 * SetCarTask places and brakes it, OnLateUpdate renews the hold while taskStatus is set, and
 * SetCarStart hands the controls back.
 */
#include "game/missions/tasks/TaskCarHelper.h"

#include "engine/core/Time.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using vehicle_physics::Clutch;

namespace {

constexpr float StoppingDrag = 200;
constexpr float DefaultDrag = 0.75f, DefaultAngularDrag = 1;  // of a vehicle without a profile

}  // namespace

void TaskCarHelper::OnCreate() {
    if (!rigidbody) rigidbody = Get<Rigidbody>();
    if (!cpm) cpm = Get<CarProfileManager>();
    if (!vc) vc = Get<vehicle_physics::VehicleController>();
}

void TaskCarHelper::SetCarTask(const Pose& pos) {
    transform().SetPose(pos);
    taskStatus = true;
    // This much drag for one physics step eats the speed the vehicle arrived with; RestoreDrag
    // then puts the normal values back.
    rigidbody->drag = rigidbody->angularDrag = StoppingDrag;
    vc->clutch.controlType = Clutch::ControlType::Manual;
    Hold();
    CallAfter(Time::PhysicsStep, [this] { RestoreDrag(); });
}

void TaskCarHelper::RestoreDrag() const {
    rigidbody->drag = cpm ? cpm->currentCarProfile.drag : DefaultDrag;
    rigidbody->angularDrag = cpm ? cpm->currentCarProfile.angularDrag : DefaultAngularDrag;
}

void TaskCarHelper::Hold() const {
    vc->input.handbrake = 1;
    vc->clutch.input = 0;
}

void TaskCarHelper::OnLateUpdate() {
    if (taskStatus && vc) Hold();
}

void TaskCarHelper::SetCarStart() {
    vc->clutch.controlType = Clutch::ControlType::Automatic;
    vc->input.handbrake = 0;
    // While this stays true, the next late update pulls the handbrake again.
    taskStatus = false;
}
