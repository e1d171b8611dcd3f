/*
 * Leads the player through loading a trailer, one phase at a time. OnCreate takes the doors and
 * the exit button from the TaskHelper above it. AdvancePhase then checks the condition of the
 * current phase, and each Enter method sets the next phase and its instruction, takes back the old
 * arrows or blinking and shows the new. The cargos are found through CargoManager, so they must
 * have been spawned before the loading phase begins.
 */
#include "game/missions/cargo/CargoEvent.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/missions/cargo/CargoManager.h"
#include "game/missions/tasks/TaskCarHelper.h"
#include "game/missions/world/ArrowManager.h"
#include "game/vehicle/interaction/BaseInteractable.h"

using namespace engine;

namespace {

// Moves an arrow along x from the door's origin; the two inner doors take it with opposite signs.
constexpr Vec3 HingeToDoorMiddle{0.65f, 0, 0};
constexpr float FinishDelay = 2;  // s

}  // namespace

// Gives null, with a warning, for an index outside the list; an entry in the list may be null too.
Ref<Object> TaskHelper::GetCargoDoor(int index) const {
    if (InRange(cargoDoors, index)) return cargoDoors[index];
    Log::Warning("[TaskHelper] İstenilen kapı bulunamadı! Index: {}", index);
    return nullptr;
}

void CargoEvent::OnCreate() {
    Task::OnCreate();
    const auto helper = GetInParents<TaskHelper>();
    if (!helper || helper->cargoDoors.empty()) {
        return Log::Warning("[CargoEvent] Parent objelerde TaskHelper bulunamadı veya kapılar atanmamış!");
    }
    if (helper->exitButton) exitCarButtonRect = helper->exitButton->Get<ui::RectTransform>();
    // A missing entry, an empty one or one without a BaseInteractable all end as a null door.
    const auto door = [&doors = helper->cargoDoors](int index) -> Ref<BaseInteractable> {
        return InRange(doors, index) && doors[index] ? doors[index]->Get<BaseInteractable>() : nullptr;
    };
    mainDoor = door(0);
    innerDoor1 = door(1);
    innerDoor2 = door(2);
}

void CargoEvent::TaskStart() {
    Task::TaskStart();
    Log::Info("Girdi");
    BeginPhase(BeforeFirstPhase, "Get out of the car");
    Blink(exitCarButtonRect, [this] { HideBlink(); });
}

// Makes at most one step between phases in a call. Finishing has no case, because the delayed
// routine ends the task from there.
void CargoEvent::AdvancePhase() {
    switch (currentPhase) {
        case BeforeFirstPhase:
            if (IsPlayerOnFoot()) EnterPhase0();
            break;
        case OpenMain:
            if (IsOpen(mainDoor)) EnterPhase1();
            break;
        case OpenInner:
            if (IsOpen(innerDoor1) && IsOpen(innerDoor2)) EnterPhase2();
            break;
        case GetIn:
            if (IsPlayerSeated()) EnterPhase3();
            break;
        case Load: FollowLoading(); break;
        case GetOut:
            if (IsPlayerOnFoot()) EnterPhase5();
            break;
        case CloseInner: FollowInnerDoors(); break;
        case CloseMain:
            if (IsClosed(mainDoor)) EnterLastPhase();
            break;
    }
}

void CargoEvent::EnterPhase0() {
    BeginPhase(OpenMain, "Open the main door");
    HideBlink();
    arrowMainDoor = ShowArrow(mainDoor.Get());
}

void CargoEvent::EnterPhase1() {
    BeginPhase(OpenInner, "Open inner doors");
    ReturnArrow(arrowMainDoor);
    arrowInner1 = ShowArrow(innerDoor1.Get(), HingeToDoorMiddle);
    arrowInner2 = ShowArrow(innerDoor2.Get(), -HingeToDoorMiddle);
}

void CargoEvent::EnterPhase2() {
    BeginPhase(GetIn, "Get in the forklift");
    ReturnArrow(arrowInner1);
    ReturnArrow(arrowInner2);
    arrowForklift = ShowArrow(taskCarHelper.Get(), OverVehicle);
}

void CargoEvent::EnterPhase3() {
    BeginPhase(Load, "Load the cargos");
    ReturnArrow(arrowForklift);
    // Counts from 1 while Mission counts from 0, so Mission(currentCargoMissionIndex) is the cargo
    // after the current one.
    currentCargoMissionIndex = 1;
    ShowArrowsForMission(mission_1);
}

void CargoEvent::FollowLoading() {
    // A loop, so cargos loaded ahead of their turn are passed in the same call. The index goes 1,
    // 2, 3 as the second and third cargo are shown; when the third is loaded it equals
    // MissionCount and the phase ends.
    while (IsCurrentCargoLoaded()) {
        ClearCargoArrows();
        if (currentCargoMissionIndex == MissionCount) return EnterPhase4();
        ShowArrowsForMission(Mission(currentCargoMissionIndex++));
    }
}

void CargoEvent::EnterPhase4() {
    BeginPhase(GetOut, "Get out of the forklift");
    Blink(exitCarButtonRect, [this] { HideBlink(); });
}

void CargoEvent::EnterPhase5() {
    BeginPhase(CloseInner, "Close inner doors");
    HideBlink();
    // A door that is shut already gets no arrow, and FollowInnerDoors counts it as done on its
    // next check.
    if (!IsClosed(innerDoor1)) arrowInner1 = ShowArrow(innerDoor1.Get());
    if (!IsClosed(innerDoor2)) arrowInner2 = ShowArrow(innerDoor2.Get());
}

// The doors may be shut in either order: each loses its own arrow, and the phase ends when both
// are closed together. A door opened again holds the phase back.
void CargoEvent::FollowInnerDoors() {
    if (IsClosed(innerDoor1)) ReturnArrow(arrowInner1);
    if (IsClosed(innerDoor2)) ReturnArrow(arrowInner2);
    if (IsClosed(innerDoor1) && IsClosed(innerDoor2)) EnterPhase6();
}

void CargoEvent::EnterPhase6() {
    BeginPhase(CloseMain, "Close the main door");
    if (!IsClosed(mainDoor)) arrowMainDoor = ShowArrow(mainDoor.Get());
}

void CargoEvent::EnterLastPhase() {
    BeginPhase(Finishing, {});
    ReturnArrow(arrowMainDoor);
    Start(FinishTaskWithDelay(FinishDelay));
}

Routine CargoEvent::FinishTaskWithDelay(float delay) {
    co_await Seconds(delay);
    // The task may have been stopped during the wait, and then it mustn't be finished.
    if (taskIsStart) TaskFinish();
}

void CargoEvent::ShowArrowsForMission(const SubMission& subMission) {
    const std::string& type = subMission.missionType;
    Log::Info("{}", type);
    // The type's number follows the blank: "Cargo 15" gives "15". A type without a blank gets no
    // arrows.
    const std::size_t blank = type.find(' ');
    if (blank == std::string::npos) return;
    const std::string idText = type.substr(blank + 1);
    for (const Ref<Cargo>& cargo : CargoManager::Instance->spawnedCargoList) {
        Log::Info("{}", idText);
        // Every spawned cargo of the type is marked, not just one, since random filling may add
        // more of it. Entries can be null, if the object is gone or has no Cargo.
        if (!cargo || cargo->Type != ParseInt(idText)) continue;
        Log::Info("2");
        activeCargoArrows.push_back(ShowArrow(cargo.Get(), OverCargo));
    }
}

void CargoEvent::ClearCargoArrows() {
    Log::Info("3");
    // Without a manager the arrows are simply forgotten; the list is emptied either way.
    if (ArrowManager::Instance) {
        Log::Info("4");
        for (Arrow& arrow : activeCargoArrows) {
            Log::Info("5");
            ReturnArrow(arrow);
        }
    }
    activeCargoArrows.clear();
}

// Covers the arrows of all phases, whichever one the task is in when it ends.
void CargoEvent::ReturnArrows() {
    for (Arrow* arrow : {&arrowMainDoor, &arrowInner1, &arrowInner2, &arrowForklift}) ReturnArrow(*arrow);
    ClearCargoArrows();
}
