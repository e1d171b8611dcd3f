/*
 * Scores runs by elapsed time or by drift points, ranks them against rankMoney and shows how a
 * checkpoint or lap compares with the stored one. The OnUpdate overrides call the base first,
 * which moves the clocks and may end the run, and go on only if it still runs. Splits pass through
 * ExchangeSplit, which overwrites the stored value, to Display, which colours the difference by
 * HigherScoreWins.
 */
#include "game/missions/tasks/ScoredTasks.h"

#include <fmt/core.h>

#include "engine/core/DateTime.h"
#include "engine/core/Lists.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/missions/GameManger.h"
#include "game/missions/RaceTime.h"
#include "game/missions/hud/TaskManagerUI.h"
#include "game/missions/tasks/CourseTriggers.h"
#include "game/missions/tasks/TaskManager.h"

using namespace engine;

namespace {

constexpr float SplitSeconds = 2;
constexpr Color Better{0, 1, 0}, Worse{1, 0, 0};

// Stored as they stand: without separators, so a scene may have ten tasks at the most.
std::string CheckPointKey(const Task& task, int id) {
    // Task 1 with checkpoint 12 ends in 112, as task 11 with checkpoint 2 would. A changed format
    // loses the stored splits.
    return fmt::format("LastChecpointTime{}{}{}", EnumName(GameManger::Instance->gameMap), task.taskID, id);
}

std::string LapKey(const Task& task, int lap) {
    return fmt::format("LastChecpointTimeLaps{}{}{}", EnumName(GameManger::Instance->gameMap), task.taskID, lap);
}

// Stores a split and gives the one that it replaces.
float ExchangeSplit(const std::string& key, float split, float withoutPrevious) {
    // Without a stored split the caller's default comes back, so the caller decides what a first
    // one is compared with.
    const float previous = Prefs::GetFloat(key, withoutPrevious);
    Prefs::SetFloat(key, split);
    return previous;
}

struct Split {
    std::string label, value;
    double difference = 0;
    std::string differenceText;  // without a sign
};

void Display(Task& task, const Split& split) {
    const TaskManagerUI& hud = *TaskManagerUI::Instance;
    const bool isMore = split.difference > 0, isSame = split.difference == 0;
    hud.checkPointText1->SetText(split.label);
    hud.checkPointText2->SetText(split.value);
    hud.checkPointText3->SetText((isSame ? "" : isMore ? "+" : "-") + split.differenceText);
    // Two seconds more are worse in a time race, where HigherScoreWins is false; 200 points more
    // are better in a drift event.
    hud.checkPointText3->color = isSame ? Color::White : isMore == task.HigherScoreWins() ? Better : Worse;
    hud.checkPointParent->alpha = 1;
    task.CallAfter(SplitSeconds, [group = hud.checkPointParent] { group->alpha = 0; });
}

}  // namespace

void TimeRace::OnUpdate() {
    Task::OnUpdate();
    if (!taskIsStart) return;
    TaskManagerUI::Instance->textCurrentPoint->SetText(fmt::format("{}/", currentCheckPointId));
    TaskManagerUI::Instance->textNextPoint->SetText(std::to_string(checkPoints.size()));
    currentEventPoint = currentStartTimeSecond;
    if (rankMoney.empty()) return;
    currentRank = 1;
    // With limits of 60, 75 and 90 s, a time of 80 passes two and gives rank 3; slower times stay
    // at that last rank.
    while (currentRank < Count(rankMoney) && static_cast<float>(rankMoney[currentRank - 1].point) < currentEventPoint) {
        ++currentRank;
    }
}

void TimeRace::TaskCheckPoint(int id) {
    Task::TaskCheckPoint(id);
    currentTimeSecond += checkPoints.at(id - 1)->checkPointTime;
    ShowSplit(CheckPointKey(*this, id), fmt::format("C{}", id));
}

void TimeRace::TaskLapsCompleted(int id) {
    Task::TaskLapsCompleted(id);
    ShowSplit(LapKey(*this, id), fmt::format("L{}", id));
}

void TimeRace::ShowSplit(const std::string& key, const std::string& label) {
    // The current time is also the default, so a first split differs by 0 and is shown white
    // without a sign.
    const float previous = ExchangeSplit(key, currentLapTime, currentLapTime);
    const double difference = (TimeSpan::FromSeconds(currentLapTime) - TimeSpan::FromSeconds(previous)).TotalSeconds();
    Display(*this, {label, FormatRaceTime(currentLapTime), difference, FormatRaceTime(std::abs(difference))});
}

void TimeRace::TaskTimeEnd() {
    // Goals already met are still reckoned in, though MissionIsSuccess is not asked.
    SetMissionMoney();
    TaskManager::Instance->TaskFailedTrigger();
}

void DriftTask::OnUpdate() {
    Task::OnUpdate();
    if (!taskIsStart) return;
    if (CarIsArea()) currentEventPoint += FrameDriftPoints();
    // From the worst rank to the best, so the best one exceeded is written last: with 3000, 2000
    // and 1000, a score of 2500 gives 3, then 2. Up to 1000 the rank stays 0.
    for (int rank = Count(rankMoney); rank >= 1; --rank) {
        if (currentEventPoint > static_cast<float>(rankMoney[rank - 1].point)) currentRank = rank;
    }
}

void DriftCheckPoint::OnUpdate() {
    DriftTask::OnUpdate();
    if (taskIsStart) currentLapEventPoint += FrameDriftPoints();
}

void DriftCheckPoint::TaskCheckPoint(int id) {
    Task::TaskCheckPoint(id);
    currentTimeSecond += checkPoints.at(id - 1)->checkPointTime;
    ShowSplit(CheckPointKey(*this, id), fmt::format("C{}", id), currentLapEventPoint);
}

void DriftCheckPoint::TaskLapsCompleted(int id) {
    Task::TaskLapsCompleted(id);
    // Against 0, a first lap of 1500 points is shown as +1500, while a first checkpoint shows no
    // difference.
    ShowSplit(LapKey(*this, id), fmt::format("L{}", id), 0);
}

void DriftCheckPoint::ShowSplit(const std::string& key, const std::string& label, float withoutPrevious) {
    const float difference = currentLapEventPoint - ExchangeSplit(key, currentLapEventPoint, withoutPrevious);
    Display(*this, {label, std::to_string(TruncateToInt(currentLapEventPoint)), difference,
                    std::to_string(TruncateToInt(std::abs(difference)))});
}
