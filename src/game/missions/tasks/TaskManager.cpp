/*
 * Takes one task at a time from getting ready to its end. TaskReadyTrigger makes a task current,
 * the EventStarting routine counts down and calls TaskStartTrigger, and the later triggers pass
 * checkpoints, laps and endings on to currentTask, so they need a current task. Wins of levels go
 * into career records and those of free play into Prefs. Starts, wins and failures are also
 * reported to analytics when it has an instance.
 */
#include "game/missions/tasks/TaskManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Loader.h"
#include "game/classic/core/records/Data.h"
#include "game/missions/AnalyticsApi.h"
#include "game/missions/career/CareerSetting.h"
#include "game/missions/hud/TaskManagerUI.h"

using namespace engine;

namespace {

constexpr int CountdownSeconds = 3;

// "CityOpen_Free_2"
std::string FreeTaskName(const Task& task) {
    const GameManger& game = *GameManger::Instance;
    return fmt::format("{}_{}_{}", EnumName(game.gameMap), EnumName(game.gameType), task.taskID);
}

// A tie does not beat the best. Where lower wins, `none` has to be checked first: with 0 for none,
// a first time of 85 would fail 85 < 0 and never be stored. Where higher wins, `none` plays no
// part.
bool Beats(const Task& run, int best, int none) {
    return run.HigherScoreWins() ? run.bestScore > best : best == none || run.bestScore < best;
}

// Gives the stars that the level now has.
int StoreLevelResult(const Task& run) {
    using CareerData = CareerSetting::CareerData;
    const std::string key = CareerData::Key(GameManger::Instance->gameType, run.careerIndex);
    auto record = Data::LoadData<CareerData>(key);
    // Goals add up over runs: one run that meets goals 0 and 2 and a later one that meets only
    // goal 1 leave all three completed.
    record.missionCompleted1 |= run.IsMet(0);
    record.missionCompleted2 |= run.IsMet(1);
    record.missionCompleted3 |= run.IsMet(2);
    if (Beats(run, record.bestScore, CareerData::NeverWon)) record.bestScore = run.bestScore;
    record.eventType = ShortTypeName(typeid(run));
    Data::SaveData(record, key);
    return record.Stars();
}

void StoreFreeResult(const Task& run) {
    const std::string key = TaskManager::FreeScoreKey(run);
    if (Beats(run, Prefs::GetInt(key), 0)) Prefs::SetInt(key, run.bestScore);
}

}  // namespace

void TaskManager::OnCreate() {
    // Set before the tasks are made, so that code run during their creation can already reach the
    // manager.
    Instance = this;
    if (!taskReferences.empty()) tasks.clear();
    for (const Template& reference : taskReferences) {
        if (!reference) continue;
        const Ref<Object> instance = Loader::Instantiate(reference, {object()}).Result();
        if (!instance) continue;
        if (const auto task = instance->GetInChildren<Task>()) tasks.push_back(task);
    }
    // Ids are positions in the list, so a skipped reference shifts those after it: with the second
    // of three empty, the third gets id 1. The id is part of the free score key, so a new order
    // ties stored scores to other tasks.
    for (int id = 0; id < Count(tasks); ++id) tasks[id]->taskID = id;
}

std::string TaskManager::FreeScoreKey(const Task& task) {
    return "Task_Free_BestScore_" + FreeTaskName(task);
}

std::string TaskManager::GetAnalyticsLevelName(const Task& task) {
    if (!task.TaskIsLevel) return "Free_" + FreeTaskName(task);
    // Levels count from 0 in the code and from 1 in analytics: careerIndex 4 ends in "_5".
    return fmt::format("{}_{}", EnumName(GameManger::Instance->gameType), task.careerIndex + 1);
}

void TaskManager::StartEvent(int levelIndex, int careerIndex) {
    if (!InRange(tasks, levelIndex)) return Log::Error("[TaskManager] This scene has no task {}.", levelIndex);
    Task& task = *tasks[levelIndex];
    // Both fields are set before the task gets ready, because they later decide where its result
    // is stored and under which name it is reported.
    task.TaskIsLevel = true;
    task.careerIndex = careerIndex;
    TaskReadyTrigger(task);
    SetEventStartPose(false);
}

void TaskManager::SetEventStartPose(bool active) const {
    for (const auto& task : tasks) {
        if (task->taskIsOpenWorld) task->eventStartPose->SetActive(active);
    }
}

Ref<Task> TaskManager::TaskInProgress() const {
    // The countdown is asked as well, since a task that is counting down has not been started yet.
    return currentTask && (countdown || currentTask->IsRunning()) ? currentTask : nullptr;
}

void TaskManager::TaskReadyTrigger(Task& task) {
    // Another event's run would otherwise go on under this one's and end it when its time runs out.
    if (const auto earlier = TaskInProgress(); earlier && earlier.Get() != &task) earlier->TaskCompleted();
    // A countdown still going would start the run a second time.
    countdown.Stop();
    // Changed only after TaskInProgress was asked above, as that reads currentTask and the
    // countdown. A restart passes the same task, which is therefore not completed first.
    currentTask = task;
    OnTaskReady.Raise(task);
    task.TaskReady();
    countdown = Start(EventStarting());
}

Routine TaskManager::EventStarting() {
    // With a countdown, 3, 2 and 1 stand for a second each and the run starts with the 0. Without
    // one the loop is skipped.
    for (int counter = currentTask->countDown ? CountdownSeconds : 0; counter > 0; --counter) {
        TaskManagerUI::Instance->TaskStartTimmerSet(counter);
        co_await Seconds(1);
    }
    TaskManagerUI::Instance->TaskStartTimmerSet(0);
    TaskStartTrigger();
}

void TaskManager::TaskStartTrigger() const {
    OnTaskStart.Raise(*currentTask);
    currentTask->TaskStart();
    if (AnalyticsApi::Instance) {
        AnalyticsApi::Instance->LogLevelStart(GetAnalyticsLevelName(*currentTask), currentTask->taskID);
    }
}

void TaskManager::TaskStartTrigger(Task& task) {
    currentTask = task;
    TaskStartTrigger();
}

void TaskManager::TaskCheckPointTrigger(int id) const {
    // The task judges the checkpoint first; listeners hear of it only if it was accepted.
    if (currentTask->CheckPoint(id)) OnTaskCheckPoint.Raise(id);
}

void TaskManager::DriftZone(int id) const {
    if (currentTask->DriftZone(id)) OnTaskDriftZone.Raise(id);
}

void TaskManager::TaskFinishTrigger() const {
    if (currentTask->LapsPoint()) OnTaskFinish.Raise(*currentTask);
}

void TaskManager::TaskLapsTrigger(int id) const {
    OnTaskLaps.Raise(id);
    currentTask->TaskLapsCompleted(id);
}

void TaskManager::TaskTimeEndTrigger() const {
    OnTaskTimeEnd.Raise(*currentTask);
    currentTask->TaskTimeEnd();
}

void TaskManager::TaskSuccesTrigger() const {
    OnTaskSucces.Raise(*currentTask);
    if (currentTask->TaskIsLevel) {
        // The win is stored before the task's own TaskSucces runs, so that finds the record up to
        // date. Analytics gets the stars of the level, while a free win counts as 1 and a failure
        // as 0.
        ReportEnd(StoreLevelResult(*currentTask), true);
    } else {
        StoreFreeResult(*currentTask);
        ReportEnd(1, true);
    }
    currentTask->TaskSucces();
}

void TaskManager::TaskFailedTrigger() const {
    OnTaskFailed.Raise(*currentTask);
    currentTask->TaskFail();
    ReportEnd(0, false);
}

void TaskManager::ReportEnd(int completedSubMissions, bool isSuccess) const {
    if (!AnalyticsApi::Instance) return;
    AnalyticsApi::Instance->LogLevelEnd(GetAnalyticsLevelName(*currentTask), completedSubMissions, isSuccess);
}

void TaskManager::TaskCompletedTrigger() const {
    OnTaskCompleted.Raise(*currentTask);
    currentTask->TaskCompleted();
    // Shows the open world's start poses again, which StartEvent hid.
    SetEventStartPose(true);
}
