/*
 * Records the pose, active state, hitch and interactable states at creation and brings them back
 * on TaskManager::OnTaskReady. Restore frees a hitch that was free at first before it moves the
 * object, and couples one again only after the move, through a routine that works the vehicle's
 * own input.
 */
#include "game/missions/tasks/EventRestartObj.h"

#include "game/missions/tasks/TaskManager.h"
#include "game/vehicle/interaction/BaseInteractable.h"
#include "packages/vehicle_physics/TrailerHitch.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

void EventRestartObj::OnCreate() {
    if (!rb) rb = Get<Rigidbody>();
    if (!hitchWrapper) hitchWrapper = Get<vehicle_physics::TrailerHitch>();
    if (baseInteractables.empty()) baseInteractables = GetAll<BaseInteractable>();

    initialPosition = transform().Position();
    initialRotation = transform().Rotation();
    initialActiveState = object().IsActiveSelf();
    // attachOnStart counts as attached, since the coupling may not have happened yet.
    initialHitchAttached = hitchWrapper && (hitchWrapper->IsAttached() || hitchWrapper->attachOnStart);
    // An empty entry still stores 0, so that both lists keep the same indexes.
    for (const auto& thing : baseInteractables) initialInteractableStates.push_back(thing ? thing->CurrentState() : 0);
    TaskManager::OnTaskReady.Subscribe(this, &EventRestartObj::Restore);
}

void EventRestartObj::Restore() {
    for (std::size_t i = 0; i < baseInteractables.size() && i < initialInteractableStates.size(); ++i) {
        if (baseInteractables[i]) baseInteractables[i]->SetState(initialInteractableStates[i]);
    }
    if (hitchWrapper && !initialHitchAttached) hitchWrapper->Detach();
    MoveBack();
    if (initialHitchAttached) Start(PulseAttachInput());
}

void EventRestartObj::MoveBack() const {
    transform().SetPose({initialPosition, initialRotation});
    object().SetActive(initialActiveState);
    // A new pose does not stop a moving body; it would go on with the speed of the last run.
    if (!rb || rb->IsKinematic()) return;
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
}

Routine EventRestartObj::PulseAttachInput() {
    co_await NextPhysicsStep();
    // The same input would let go of a trailer that is still coupled.
    if (!hitchWrapper || hitchWrapper->IsAttached()) co_return;
    const auto vehicle = hitchWrapper->Owner();
    if (!vehicle) co_return;
    vehicle->input.trailerAttachDetach = true;
    // Held over two physics steps, then released so that it does not stay on as a request.
    co_await NextPhysicsStep();
    co_await NextPhysicsStep();
    vehicle->input.trailerAttachDetach = false;
}
