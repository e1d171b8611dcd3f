// Makes a scene's tasks, takes the current one through its run, announces each step and stores the wins.
#pragma once

#include "engine/core/Template.h"
#include "game/missions/tasks/Task.h"

class TaskManager : public engine::Component {
public:
    using TaskEvent = engine::Event<Task&>;
    using NumberEvent = engine::Event<int /*id*/>;

    static inline engine::Ref<TaskManager> Instance;
    // Each comes before the task hears of the step, except these three: a checkpoint, a drift zone and the finish.
    static inline TaskEvent OnTaskReady, OnTaskStart, OnTaskUpdate, OnTaskFinish, OnTaskCompleted, OnTaskTimeEnd,
        OnTaskSucces, OnTaskFailed;
    static inline NumberEvent OnTaskCheckPoint, OnTaskDriftZone, OnTaskLaps;

    engine::Ref<Task> currentTask;
    std::vector<engine::Ref<Task>> tasks;          // by taskID
    std::vector<engine::Template> taskReferences;  // when there are any, their instances replace `tasks`

    // Where a task's best score is kept when it is not played as a level; 0 stands for none.
    static std::string FreeScoreKey(const Task& task);

    // Starts tasks[levelIndex] as level number `careerIndex` of the stored play mode.
    void StartEvent(int levelIndex, int careerIndex);
    void SetEventStartPose(bool active) const;
    // The current task while it is counting down or running.
    engine::Ref<Task> TaskInProgress() const;

    // Another task in progress ends first, without a result.
    void TaskReadyTrigger(Task& task);
    void TaskResart() { TaskReadyTrigger(*currentTask); }
    void TaskStartTrigger() const;
    // Without getting ready or counting down.
    void TaskStartTrigger(Task& task);
    void TaskCheckPointTrigger(int id) const;
    void DriftZone(int id) const;
    void TaskFinishTrigger() const;
    void TaskLapsTrigger(int id) const;
    void TaskUpdateTrigger() const { OnTaskUpdate.Raise(*currentTask); }
    void TaskTimeEndTrigger() const;
    void TaskSuccesTrigger() const;
    void TaskFailedTrigger() const;
    void TaskCompletedTrigger() const;

    void OnCreate() override;

private:
    static std::string GetAnalyticsLevelName(const Task& task);
    engine::Routine EventStarting();
    void ReportEnd(int completedSubMissions, bool isSuccess) const;

    engine::RoutineHandle countdown;
};
