// The events that are driven for a time or for drift points.
#pragma once

#include "game/missions/tasks/Task.h"

// Over checkpoints and laps against the clock. Each split is compared with the last one at that place.
class TimeRace : public Task {
public:
    void OnUpdate() override;
    void TaskCheckPoint(int id) override;
    void TaskLapsCompleted(int id) override;
    // Always a loss.
    void TaskTimeEnd() override;

private:
    void ShowSplit(const std::string& key, const std::string& label);
};

// Scores and ranks the drift points gained inside its area.
class DriftTask : public Task {
public:
    bool HigherScoreWins() const override { return true; }
    void OnUpdate() override;
};

// Until the time is up.
class DriftFree : public DriftTask {};

// Over checkpoints and laps, with the lap's points as its splits.
class DriftCheckPoint : public DriftTask {
public:
    void OnUpdate() override;
    void TaskCheckPoint(int id) override;
    void TaskLapsCompleted(int id) override;

private:
    void ShowSplit(const std::string& key, const std::string& label, float withoutPrevious);
};
