/*
 * Runs the delivery as a chain of phases: the EnterPhase methods set the phase, its instruction
 * and its arrows, and AdvancePhase checks once a frame whether the current phase's condition
 * holds. The step before phase 0 is left by a click on the blinking button instead. Loading takes
 * the goals one at a time, and its arrows follow the flag that TrailerCargo sets on cargo.
 */
#include "game/missions/cargo/TruckTransfer.h"

#include "game/classic/core/notifications/GameNotificationManager.h"
#include "game/missions/cargo/Cargo.h"
#include "game/missions/hud/GameUIManager.h"
#include "game/missions/tasks/TaskCarHelper.h"
#include "game/missions/world/ParkingTrigger.h"
#include "game/vehicle/interaction/CarInteraction.h"
#include "packages/vehicle_physics/TrailerHitch.h"

using namespace engine;

namespace {

constexpr Vec3 AtCurtainHandle{0.14f, 1.24f, 6.29f}, OverTrailer{0, 3, 0};
constexpr float ClosingWordSeconds = 2;

bool IsLoaded(const Ref<Cargo>& cargo) {
    return cargo && cargo->onTriggerEnter;
}

}  // namespace

void TruckTransfer::TaskStart() {
    Task::TaskStart();
    BeginPhase(BeforeFirstPhase, "Get in the forklift");
    // BeforeFirstPhase has no case in AdvancePhase, so this click is what leads to phase 0.
    Blink(GameUIManager::Instance->exitCarButtonRect, [this] { EnterPhase0(); });
}

void TruckTransfer::AdvancePhase() {
    switch (currentPhase) {
        case OpenCurtain:
            if (IsOpen(curtain)) EnterPhase1();
            break;
        case Load: FollowLoading(); break;
        case CloseCurtain:
            if (IsClosed(curtain)) EnterPhase3();
            break;
        case GetIn:
            if (IsPlayerSeated()) EnterPhase4();
            break;
        case Couple:
            if (hitchWrapper->IsAttached()) EnterPhase5();
            break;
        case Deliver:
            if (IsParked()) EnterPhase6();
            break;
    }
}

void TruckTransfer::EnterPhase0() {
    BeginPhase(OpenCurtain, "Open side curtains");
    HideBlink();
    arrowCurtain = ShowArrow(curtain.Get(), AtCurtainHandle);
}

void TruckTransfer::EnterPhase1() {
    BeginPhase(Load, "Load the cargos");
    ReturnArrow(arrowCurtain);
    // A restarted run must begin at goal 1 again, as ResetGuidance does not touch the index.
    currentCargoMissionIndex = 1;
    ShowArrowsForList(mission1Cargos);
}

void TruckTransfer::FollowLoading() {
    for (MarkedCargo& marked : activeCargoArrows) {
        if (marked.cargo && IsLoaded(marked.cargo->Get<Cargo>())) ReturnArrow(marked.arrow);
    }
    // The goal's amount ends a group, not its arrows; those still standing when it is met go back
    // together.
    if (!IsCurrentCargoLoaded()) return;
    ClearCargoArrows();
    if (currentCargoMissionIndex == MissionCount) return EnterPhase2();
    // With a MissionCount of 3, the index goes from 1 to 2 and shows mission2Cargos, then from 2
    // to 3 and shows mission3Cargos.
    ShowArrowsForList(++currentCargoMissionIndex == MissionCount ? mission3Cargos : mission2Cargos);
}

void TruckTransfer::EnterPhase2() {
    BeginPhase(CloseCurtain, "Close side curtains");
    // A curtain already shut needs no arrow, and the next AdvancePhase goes on to phase 3.
    if (!IsClosed(curtain)) arrowCurtain = ShowArrow(curtain.Get());
}

void TruckTransfer::EnterPhase3() {
    BeginPhase(GetIn, "Get in the truck");
    ReturnArrow(arrowCurtain);
    arrowTruck =
        truckInteract ? ShowArrow(truckInteract.Get(), OverVehicle) : ShowArrow(taskCarHelper.Get(), OverVehicle);
}

void TruckTransfer::EnterPhase4() {
    BeginPhase(Couple, "Attach trailer and go to destination");
    ReturnArrow(arrowTruck);
    arrowTrailer = ShowArrow(targetTrailer.Get(), OverTrailer);
}

void TruckTransfer::EnterPhase5() {
    BeginPhase(Deliver, "Deliver the cargo to the destination");
    // The same field then holds the destination's arrow, so the trailer's must go back first or
    // nothing would refer to it.
    ReturnArrow(arrowTrailer);
    arrowTrailer = ShowArrow(destinationArea.Get(), OverTrailer);
    if (parkingTrigger1) parkingTrigger1->targetObject = targetTrailer;
    if (parkingTrigger2) parkingTrigger2->targetObject = targetTrailer;
}

bool TruckTransfer::IsParked() const {
    return parkingTrigger1 && parkingTrigger2 && parkingTrigger1->isInside && parkingTrigger2->isInside;
}

void TruckTransfer::EnterPhase6() {
    // A restart from the result screen begins in the car again, not in the truck.
    const auto runCar = originalTaskCar;
    TaskCompleted();
    originalTaskCar = runCar;
    // Set after TaskCompleted, whose ResetGuidance puts the phase back to BeforeFirstPhase.
    // Delivered has no case in AdvancePhase, so nothing advances from here.
    currentPhase = Delivered;
    GameNotificationManager::Instance->ShowNotification("Mission Completed!", ClosingWordSeconds);
    TaskFinish();
}

void TruckTransfer::ShowArrowsForList(const Cargos& cargos) {
    for (const Ref<Object>& cargo : cargos) {
        // Cargo already in the trailer, such as a piece loaded ahead of its turn, gets no arrow.
        if (!cargo || IsLoaded(cargo->GetInChildren<Cargo>())) continue;
        activeCargoArrows.push_back({cargo, ShowArrow(cargo.Get(), OverCargo)});
    }
}

void TruckTransfer::ClearCargoArrows() {
    for (MarkedCargo& marked : activeCargoArrows) ReturnArrow(marked.arrow);
    activeCargoArrows.clear();
}

void TruckTransfer::ReturnArrows() {
    for (Arrow* arrow : {&arrowCurtain, &arrowTruck, &arrowTrailer}) ReturnArrow(*arrow);
    ClearCargoArrows();
}
