// An event or a level: its rules, the state of its run, its three goals and what the run earns. The TaskManager takes
// it from ready through start to success or failure.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class CheckPoint;
class Finish;
class TaskCarHelper;
class TaskTriggerArea;

class Task : public engine::Component {
public:
    static constexpr int MissionCount = 3;

    struct SubMission {
        std::string missionType;
        std::string missionName;     // empty in an unused slot, which counts as met
        bool reverseAmount = false;  // the progress must stay below the target
        int amount = 0;
        int coinAmount = 0, moneyAmount = 0;
        bool isRequiered = false;
        engine::SpritePtr missionImage;

        bool IsMetBy(float progress) const { return (progress >= static_cast<float>(amount)) != reverseAmount; }
    };

    struct PointAndMoney {
        int point = 0;  // the score to exceed, or the seconds to keep within
        int Money = 0, Kacoin = 0;
    };

    bool taskIsOpenWorld = false;  // entered from its marker
    bool timeEvent = false;        // lost when the time runs out, and scored in seconds
    int maxTimeSecond = 60;        // 0 for no limit
    bool countDown = true;
    int taskID = 0;
    int laps = 1;
    std::vector<PointAndMoney> rankMoney;  // the best first
    std::string taskName;
    // A lost run pays the winner's reward too.
    int taskRewardMoneyWin = 0, taskRewardMoneyLose = 0, taskRewardCoinWin = 0, taskRewardCoinLose = 0;
    SubMission mission_1, mission_2, mission_3;
    engine::Ref<engine::Object> taskObj;  // the course, shown from ready until completed
    engine::Ref<engine::Transform> carSpawnPos;
    engine::Ref<engine::Object> eventStartPose;    // the marker
    engine::Ref<TaskTriggerArea> taskTriggerArea;  // optional: nothing counts outside it
    std::vector<engine::Ref<::CheckPoint>> checkPoints;

    float currentTimeSecond = 0;  // remaining
    float currentStartTimeSecond = 0, currentLapTime = 0;
    float currentEventPoint = 0, currentLapEventPoint = 0;
    int currentCheckPointId = 1, currentDriftZoneId = 1, currentLaps = 1;
    int currentRank = 0;
    int bestScore = 0;  // this run's
    float driftBonus = 0;
    int finishBonus = 0, riskBonus = 0, timeBonus = 0;
    int taskRewardMoneyWinTotal = 0, taskRewardCoinWinTotal = 0;  // with every goal met
    int taskRewardMoneyWinFinal = 0, taskRewardCoinWinFinal = 0;  // earned
    float mission1Amount = 0, mission2Amount = 0, mission3Amount = 0;
    int careerIndex = 0;
    bool TaskIsLevel = false;

    // The goals by slot, from 0.
    SubMission& Mission(int slot) { return *std::array{&mission_1, &mission_2, &mission_3}.at(slot); }
    const SubMission& Mission(int slot) const { return *std::array{&mission_1, &mission_2, &mission_3}.at(slot); }
    float Progress(int slot) const { return std::array{mission1Amount, mission2Amount, mission3Amount}.at(slot); }
    bool IsMet(int slot) const { return Mission(slot).IsMetBy(Progress(slot)); }

    bool IsRunning() const { return taskIsStart; }
    virtual bool HigherScoreWins() const { return false; }

    void OnCreate() override;
    void OnUpdate() override;
    virtual void TaskReady();
    virtual void TaskStart();
    // With the number of the lap that now begins.
    virtual void TaskLapsCompleted(int id);
    virtual void TaskFinish();
    virtual void TaskDriftZone(int /*id*/) {}
    virtual void TaskCheckPoint(int /*id*/) {}
    virtual void TaskFail() { taskIsStart = false; }
    virtual void TaskSucces() { taskIsStart = false; }
    virtual void TaskTimeEnd() { Conclude(); }
    virtual void TaskCompleted();

    // Each tells whether it was accepted.
    bool CheckPoint(int id);
    bool DriftZone(int id);
    // The finish line was crossed. True when that was the last lap.
    bool LapsPoint();
    void SetMissionMoney();
    bool MissionIsSuccess() const;

protected:
    bool CarIsArea() const;
    static float FrameDriftPoints();

    bool taskIsStart = false;
    engine::Ref<TaskCarHelper> taskCarHelper;    // of the vehicle last announced
    engine::Ref<TaskCarHelper> originalTaskCar;  // the run's, kept over restarts

private:
    void OnMission(const std::string& missionType, float amount, bool isRecord);
    void ResetRun();
    void DisarmFinish() const;
    void SeatPlayer() const;
    void Conclude();

    engine::Ref<Finish> finish;
    // The shown progress stops at the target, which would hide that a limit has been passed.
    std::array<float, MissionCount> unclampedProgress{};
};
