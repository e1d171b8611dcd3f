// The rules of a run, on the events of the tracks with their triggers called by hand.
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/missions/hud/GameUIManager.h"
#include "game/missions/hud/TaskManagerUI.h"
#include "game/missions/progress/MissionManager.h"
#include "game/missions/score/ScoreManager.h"
#include "game/missions/tasks/CourseTriggers.h"
#include "journeys/EventJourney.h"

using namespace engine;
using namespace test;
using enum GameManger::GameType;

namespace {

// Career level 0, a race, reduced to the one goal given.
class Race : public testing::Test {
protected:
    // The instances are read only after the level has opened. The countdown is switched off for
    // later restarts, which can then finish without waiting for "GO".
    void SetUp() override {
        OpenLevel(Career, 0);
        WaitForGo();
        task = CurrentTask();
        tasks = TaskManager::Instance;
        hud = TaskManagerUI::Instance;
        task->countDown = false;
    }

    // An open result panel is the sign that the last finish paused the game. Pauses nest, so one
    // unpause is given for it and none otherwise, and this is settled before the panel is hidden.
    // The goals are in place before the restart, so that the new run begins with them.
    void Restart(Task::SubMission goal = {}) {
        if (hud->finishPanel->Active()) GameManger::Instance->GamePause(false);
        hud->finishPanel->SetActive(false);
        task->mission_1 = std::move(goal);
        task->mission_2 = task->mission_3 = {};
        tasks->TaskResart();
    }

    // The clock is set directly instead of waiting. The frames add a little time, so callers keep
    // well clear of a limit, as with 59.5 for 60.
    void FinishAfter(float seconds) {
        task->currentStartTimeSecond = seconds;
        RunFrames();
        tasks->TaskFinishTrigger();
    }

    Ref<Task> task;
    Ref<TaskManager> tasks;
    Ref<TaskManagerUI> hud;
};

}  // namespace

TEST_F(Race, ARequiredLimitIsKeptUpToItsValueButPaysOnlyBelowIt) {
    const struct {
        // With a limit of 60, a time of 59.5 wins and pays 100, 60.5 still wins but pays nothing,
        // and 90 loses.
        float seconds;
        bool wins, pays;
    } cases[] = {{59.5f, true, true}, {60.5f, true, false}, {90, false, false}};
    for (const auto& [seconds, wins, pays] : cases) {
        Restart({"TimeUnder", "Time", true, 60, 0, 100, true});
        FinishAfter(seconds);
        EXPECT_EQ(hud->endStatus->GetText(), wins ? "YOU WIN" : "YOU LOST") << seconds;
        EXPECT_EQ(task->taskRewardMoneyWinFinal - task->taskRewardMoneyWin, pays ? 100 : 0) << seconds;
    }
}

TEST_F(Race, ALevelKeepsItsBestTimeAndEveryStarEverWon) {
    Restart({"TimeUnder", "Time", true, 60});
    FinishAfter(50);
    Restart({"TimeUnder", "Time", true, 60});
    // The slower run misses the limit, yet the best time stays at 50 and the first star stays won.
    // The two empty goals count as completed.
    FinishAfter(70);
    EXPECT_EQ(Prefs::GetString("CareerData0"), R"({"bestScore":50,"eventType":"TimeRace","missionCompleted1":true,)"
                                               R"("missionCompleted2":true,"missionCompleted3":true})");
}

TEST_F(Race, CheckPointsCountInOrderAndArmTheFinishOneBeforeTheLast) {
    const auto finish = task->GetInChildren<Finish>();
    const float timeBefore = task->currentTimeSecond;
    // Checkpoint 1 is due first, so 2 is refused and must not add any time.
    EXPECT_FALSE(task->CheckPoint(2));
    const int last = static_cast<int>(task->checkPoints.size());
    // With four checkpoints, 1, 2 and 3 are taken in turn and the finish becomes active on 3,
    // without the fourth. Each adds its time to the clock; the sum below relies on all of them
    // giving as much as the first.
    for (int id = 1; id < last; ++id) {
        EXPECT_FALSE(finish->finishIsActive);
        EXPECT_TRUE(task->CheckPoint(id));
    }
    EXPECT_TRUE(finish->finishIsActive);
    EXPECT_NEAR(task->currentTimeSecond - timeBefore, (last - 1) * task->checkPoints[0]->checkPointTime, 0.01f);
}

TEST_F(Race, ASplitIsComparedWithThePreviousRun) {
    // The first run has nothing to compare with and shows zero. The third is a quarter second
    // faster than the 11 before it; measured against the best of 10 it would show a loss of 0.75.
    // The latest split is what gets stored.
    const std::pair<float, const char*> runs[] = {{10, "00:00:000"}, {11, "+00:01:000"}, {10.75f, "-00:00:250"}};
    for (const auto& [seconds, difference] : runs) {
        Restart();
        task->currentLapTime = seconds;
        tasks->TaskCheckPointTrigger(1);
        EXPECT_EQ(hud->checkPointText3->GetText(), difference);
    }
    EXPECT_EQ(Prefs::GetFloat("LastChecpointTimeRacingTrack01"), 10.75f);
}

TEST_F(Race, TheRowsShowTheClockTheRankAndTheGoals) {
    Restart({"Laps", "Laps", false, 2});
    // At 70 seconds the first rank, up to 60, is gone, and 5 seconds remain of the second, up to
    // 75.
    task->rankMoney = {{60}, {75}, {90}};
    task->currentStartTimeSecond = 70;
    RunFrames();
    // The frames have moved the clock on, so it is set back to get an exact text.
    task->currentStartTimeSecond = 70;
    task->currentTimeSecond = 10.5f;
    // Five laps are reported for a goal of two, and the row stops at 2/2.
    MissionManager::Instance->MissionSet("Laps", 5);
    tasks->TaskUpdateTrigger();
    EXPECT_EQ(hud->infoTexts[0]->GetText(), "<color=#FFA500>00:10:500</color>");
    EXPECT_EQ(hud->infoTexts[1]->GetText(), "<color=yellow>R2</color>:<color=#FF3333>00:05:000</color>");
    EXPECT_EQ(hud->infoTexts[2]->GetText(), "       <color=#00FF66>Laps:2/2</color>");
    EXPECT_FALSE(hud->infoTexts[3]->object().IsActive());
}

TEST_F(Race, EachHudStepTouchesOnlyWhatItShows) {
    // Getting ready again leaves the rows of the run up through the countdown.
    task->countDown = true;
    tasks->TaskResart();
    EXPECT_TRUE(hud->basePanel->Active());
    // The hiding after "GO" still comes when another countdown has begun.
    RunFor(3.5f);
    // This second countdown begins 3.5 seconds after the first. Half a second later the panel is
    // hidden by the first one, although the second is still running.
    tasks->TaskResart();
    RunFor(0.5f);
    EXPECT_FALSE(hud->timmerPanel->Active());
    // An offer opens over the result screen, and a best value below 0 is shown too.
    task->countDown = false;
    FinishAfter(10);
    // The steps below mean something only while the result screen is open, so the test stops here
    // if it is not.
    ASSERT_TRUE(hud->finishPanel->Active());
    // As an event outside the career, the task has its best value under its own key, which is
    // written before the offer reads it.
    task->TaskIsLevel = false;
    Prefs::SetInt(TaskManager::FreeScoreKey(*task), -4);
    hud->TaskComfirmPanel(*task);
    EXPECT_TRUE(hud->taskComfirmPanel->Active());
    EXPECT_TRUE(hud->confirmBestScoreText->object().IsActive());
}

TEST_F(Race, AGoalRowThatWasHiddenComesBackForTheNextEvent) {
    Restart();
    FinishAfter(10);
    // A run without goals hides the row, and the next run with a goal has to show it again.
    EXPECT_FALSE(hud->missionText1->object().IsActive());
    Restart({"Finish", "Finish", false, 1});
    FinishAfter(10);
    EXPECT_TRUE(hud->missionText1->object().IsActive());
}

TEST_F(Race, ThePaidCombosRecordsAreNotReportedAgain) {
    // The 45 degrees would meet the goal of 40 set below. The combo is broken before the restart,
    // and the two seconds outlast the one second given to BreakCombo, so a late report would show
    // up as progress.
    ScoreManager::Instance->Score(45, 50, 0.1f);
    ScoreManager::Instance->BreakCombo(1);
    Restart({"DriftAngle", "Angle", false, 40});
    RunFor(2);
    EXPECT_EQ(task->Progress(0), 0);
}

TEST_F(Race, OpeningTheMissionsTwicePausesOnce) {
    GameUIManager::Instance->MissionPanel();
    // Since pauses nest, a second pause here would need a second close, and time would still stand
    // at the end.
    GameUIManager::Instance->MissionPanel();
    GameUIManager::Instance->CloseMissionPanel();
    EXPECT_EQ(Time::Scale(), 1);
}
