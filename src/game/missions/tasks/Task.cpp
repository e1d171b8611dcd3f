/*
 * Runs one attempt at an event, from TaskReady, which resets the state and seats the player,
 * through TaskStart to Conclude, which reckons the rewards and reports success or failure.
 * OnUpdate moves the clocks only while taskIsStart is set, CheckPoint and LapsPoint advance the
 * counters, and OnMission gathers the progress of the goals as it is announced. TaskCompleted
 * hides the course and forgets the run's car.
 */
#include "game/missions/tasks/Task.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "game/missions/progress/MissionManager.h"
#include "game/missions/score/ScoreManager.h"
#include "game/missions/tasks/CourseTriggers.h"
#include "game/missions/tasks/TaskCarHelper.h"
#include "game/missions/tasks/TaskManager.h"
#include "game/vehicle/interaction/CarInteraction.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "game/vehicle/walking/GameModeManager.h"

using namespace engine;

void Task::OnCreate() {
    SceneCarLoader::OnReadyCar.Subscribe(this, [this](Object& car) { taskCarHelper = car.Get<TaskCarHelper>(); });
    MissionManager::OnMissionChange.Subscribe(this, &Task::OnMission);

    // Shown for a moment, so that what lies on the course is created with the scene.
    taskObj->SetActive(true);
    finish = GetInChildren<Finish>();
    taskObj->SetActive(false);
    if (!taskIsOpenWorld) eventStartPose->SetActive(false);

    taskRewardMoneyWinTotal = taskRewardMoneyWin;
    taskRewardCoinWinTotal = taskRewardCoinWin;
    for (int slot = 0; slot < MissionCount; ++slot) {
        taskRewardMoneyWinTotal += Mission(slot).moneyAmount;
        taskRewardCoinWinTotal += Mission(slot).coinAmount;
    }
}

bool Task::CarIsArea() const {
    return !taskTriggerArea || taskTriggerArea->CarIsArea();
}

float Task::FrameDriftPoints() {
    return ScoreManager::Instance->currentDriftScoreAdd;
}

void Task::OnMission(const std::string& missionType, float amount, bool isRecord) {
    if (!CarIsArea()) return;
    // A record keeps the highest value, other amounts add up, and neither falls below 0: from 3, a
    // 5 gives 5 as a record and 8 otherwise.
    const auto advanced = [=](float progress) {
        return std::max(isRecord ? std::max(progress, amount) : progress + amount, 0.0f);
    };
    const std::array shown{&mission1Amount, &mission2Amount, &mission3Amount};
    for (int slot = 0; slot < MissionCount; ++slot) {
        if (Mission(slot).missionType != missionType) continue;
        // Advanced apart from the shown value: with a target of 60, a progress of 75 is shown as
        // 60 but kept as 75 for MissionIsSuccess.
        unclampedProgress[slot] = advanced(unclampedProgress[slot]);
        *shown[slot] = std::min(advanced(*shown[slot]), static_cast<float>(Mission(slot).amount));
    }
}

void Task::OnUpdate() {
    if (!taskIsStart) return;
    const float dt = Time::Delta();
    TaskManager::Instance->TaskUpdateTrigger();
    currentLapTime += dt;
    currentStartTimeSecond += dt;
    driftBonus += FrameDriftPoints();
    MissionManager::Instance->MissionSetRecord("TimeUnder", std::trunc(currentStartTimeSecond));
    // Without a limit there is nothing to count down, and 0 remaining must not end the run.
    if (maxTimeSecond == 0) return;

    currentTimeSecond = std::max(currentTimeSecond - dt, 0.0f);
    if (currentTimeSecond > 0) return;
    TaskManager::Instance->TaskTimeEndTrigger();
    taskIsStart = false;
}

void Task::TaskReady() {
    taskObj->SetActive(true);
    eventStartPose->SetActive(false);
    ResetRun();
    // A restart keeps the car of the run, even if another was announced since; TaskCompleted
    // clears it for the next event.
    if (originalTaskCar) taskCarHelper = originalTaskCar;
    originalTaskCar = taskCarHelper;
    taskCarHelper->SetCarTask(carSpawnPos->WorldPose());
    SeatPlayer();
}

// A run restarted while it goes stops here, or its clocks would go on through the new countdown.
void Task::ResetRun() {
    taskIsStart = false;
    currentTimeSecond = static_cast<float>(maxTimeSecond);
    currentStartTimeSecond = currentLapTime = currentEventPoint = currentLapEventPoint = driftBonus = 0;
    bestScore = riskBonus = timeBonus = finishBonus = currentRank = 0;
    currentCheckPointId = currentDriftZoneId = currentLaps = 1;
    mission1Amount = mission2Amount = mission3Amount = 0;
    unclampedProgress = {};
    DisarmFinish();
}

void Task::DisarmFinish() const {
    if (!finish) return;
    finish->taskReady = true;
    finish->finishIsActive = false;
}

void Task::SeatPlayer() const {
    const Ref<GameModeManager> modes = GameModeManager::Instance;
    Object& vehicle = taskCarHelper->object();
    // Nothing to do when the player already drives this vehicle; on foot or in another, they are
    // moved into it.
    if (!modes || (!modes->IsInFPSMode() && modes->CurrentCar().Get() == &vehicle)) return;
    const auto door = vehicle.GetInChildren<CarInteraction>();
    modes->EnterVehicle(vehicle, door ? door->carUIType : CarUIType::Car);
}

void Task::TaskStart() {
    taskCarHelper->SetCarStart();
    taskIsStart = true;
}

bool Task::CheckPoint(int id) {
    // Only the next checkpoint counts, so repeats and short cuts are dropped. With five in the
    // list, passing the fourth makes the counter 5 and arms the finish.
    if (id != currentCheckPointId) return false;
    MissionManager::Instance->MissionSet("CheckPoint", 1);
    // The last entry of the list may be the finish line itself.
    if (++currentCheckPointId >= Count(checkPoints) && finish) finish->finishIsActive = true;
    TaskCheckPoint(id);
    return true;
}

bool Task::DriftZone(int id) {
    // Zones may be skipped, unlike checkpoints: 3 is accepted while 1 is due, and the counter then
    // becomes 2.
    if (id < currentDriftZoneId) return false;
    MissionManager::Instance->MissionSet("Drift Zone", 1);
    ++currentDriftZoneId;
    TaskDriftZone(id);
    return true;
}

bool Task::LapsPoint() {
    MissionManager::Instance->MissionSet("Laps", 1);
    if (currentLaps < laps) {
        // The lap's time and points are cleared after the trigger, so that TaskLapsCompleted can
        // still show them. With three laps, two crossings come here and the third finishes.
        TaskManager::Instance->TaskLapsTrigger(++currentLaps);
        currentLapTime = currentLapEventPoint = 0;
        return false;
    }
    MissionManager::Instance->MissionSet("Finish", 1);
    TaskFinish();
    return true;
}

void Task::TaskLapsCompleted(int) {
    currentCheckPointId = 1;
    DisarmFinish();
}

void Task::TaskFinish() {
    Conclude();
    taskIsStart = false;
}

void Task::Conclude() {
    // Reckoned first, so that the earnings are ready when the TaskManager is told.
    SetMissionMoney();
    if (MissionIsSuccess()) {
        TaskManager::Instance->TaskSuccesTrigger();
    } else {
        TaskManager::Instance->TaskFailedTrigger();
    }
}

void Task::TaskCompleted() {
    taskIsStart = false;
    taskObj->SetActive(false);
    if (taskIsOpenWorld) eventStartPose->SetActive(true);
    originalTaskCar = nullptr;
}

void Task::SetMissionMoney() {
    riskBonus = 0;
    timeBonus = TruncateToInt(currentTimeSecond);
    bestScore = TruncateToInt(currentEventPoint);
    finishBonus = taskRewardMoneyWin;
    driftBonus = std::trunc(driftBonus);
    // Started afresh on each call, so a second one does not add the goals twice. With 1000 for
    // winning and goals of 200 and 300, only the first met, the result is 1200.
    taskRewardMoneyWinFinal = taskRewardMoneyWin;
    taskRewardCoinWinFinal = taskRewardCoinWin;
    for (int slot = 0; slot < MissionCount; ++slot) {
        if (!IsMet(slot)) continue;
        taskRewardMoneyWinFinal += Mission(slot).moneyAmount;
        taskRewardCoinWinFinal += Mission(slot).coinAmount;
    }
}

bool Task::MissionIsSuccess() const {
    // Running out of time loses a time event at once; other events are judged by their goals
    // alone.
    if (timeEvent && currentTimeSecond <= 0) return false;
    for (int slot = 0; slot < MissionCount; ++slot) {
        const SubMission& goal = Mission(slot);
        // A reversed goal of 60 holds here at 60 and fails at 61.
        const bool holds =
            goal.reverseAmount ? unclampedProgress[slot] <= static_cast<float>(goal.amount) : IsMet(slot);
        if (goal.isRequiered && !holds) return false;
    }
    return true;
}
