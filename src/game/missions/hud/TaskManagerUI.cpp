// The offer and the countdown.
#include "game/missions/hud/TaskManagerUI.h"

#include <fmt/core.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/settings/PostProgressManager.h"
#include "game/classic/core/settings/SettingManager.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/missions/RaceTime.h"
#include "game/missions/career/CareerSetting.h"
#include "game/missions/hud/GameUIManager.h"
#include "game/missions/tasks/TaskManager.h"

using namespace engine;

namespace {

constexpr float GoSeconds = 0.75f, DriftZoneSeconds = 2;

// A best score has two homes: a free run keeps it in Prefs under the task's own key, a career
// level in the record of its game type and index.
int StoredBestScore(const Task& task) {
    using CareerData = CareerSetting::CareerData;
    if (!task.TaskIsLevel) return Prefs::GetInt(TaskManager::FreeScoreKey(task));
    return Data::LoadData<CareerData>(CareerData::Key(GameManger::Instance->gameType, task.careerIndex)).bestScore;
}

}  // namespace

void TaskManagerUI::OnCreate() {
    Instance = this;
    TaskManager::OnTaskSucces.Subscribe(this, [this](Task& task) { ShowResult(task, true); });
    TaskManager::OnTaskFailed.Subscribe(this, [this](Task& task) { ShowResult(task, false); });
    TaskManager::OnTaskReady.Subscribe(this, &TaskManagerUI::OnReady);
    TaskManager::OnTaskStart.Subscribe(this, &TaskManagerUI::OnRunStart);
    TaskManager::OnTaskUpdate.Subscribe(this, &TaskManagerUI::ShowRows);
    TaskManager::OnTaskDriftZone.Subscribe(this, &TaskManagerUI::OnDriftZone);
    // Takes the authored scales before any row is written, since ScaleRow multiplies them and
    // PunchRow indexes `rows`.
    RememberRows();
}

void TaskManagerUI::OnDestroy() {
    SettingManager::Mute(false);
}

// The members are references, so what is written through them lands in this object's own fields.
// Slots run from 0 to 2; any value other than 0 and 1 gives the third goal.
TaskManagerUI::GoalWidgets TaskManagerUI::Goal(int slot) {
    if (slot == 0) {
        return {missionTextConfirm1,  mission1MoneyText,   mission1CoinText, missionText1,
                mission1MoneyTextEnd, mission1CoinTextEnd, missionGreen1,    missionRed1};
    }
    if (slot == 1) {
        return {missionTextConfirm2,  mission2MoneyText,   mission2CoinText, missionText2,
                mission2MoneyTextEnd, mission2CoinTextEnd, missionGreen2,    missionRed2};
    }
    return {missionTextConfirm3,  mission3MoneyText,   mission3CoinText, missionText3,
            mission3MoneyTextEnd, mission3CoinTextEnd, missionGreen3,    missionRed3};
}

// Switches the scene's HUD panel in GameUIManager, not this class's `basePanel`, which belongs to
// the event.
void TaskManagerUI::ShowHud(bool shown) {
    GameUIManager::Instance->basePanel->SetActive(shown);
}

void TaskManagerUI::Blur(bool blurred) {
    if (PostProgressManager::Instance) PostProgressManager::Instance->UIBlur(blurred);
}

// Does nothing without a label, which is optional. With a helper the value goes through it rather
// than straight into the text. A time event's score is formatted as a race time.
void TaskManagerUI::ShowScore(const Label& text, const Ref<LocalizationHelper>& helper, const Task& task, int score) {
    if (!text) return;
    const std::string value = task.timeEvent ? FormatRaceTime(score) : std::to_string(score);
    text->object().SetActive(true);
    if (helper) {
        helper->SetCombineText(value);
    } else {
        text->SetText(value);
    }
}

void TaskManagerUI::ShowGoalRewards(const Task& task) {
    for (int slot = 0; slot < Task::MissionCount; ++slot) {
        const GoalWidgets goal = Goal(slot);
        for (const Label& text : {goal.money, goal.moneyEnd})
            text->SetText(std::to_string(task.Mission(slot).moneyAmount));
        for (const Label& text : {goal.coin, goal.coinEnd})
            text->SetText(std::to_string(task.Mission(slot).coinAmount));
    }
}

void TaskManagerUI::TaskComfirmPanel(Task& task) {
    currentTask = task;
    ShowHud(false);
    // Hides an event already running while the offer is open; TaskCancelButton brings it back.
    basePanel->SetActive(false);
    thisPanel->SetActive(true);
    taskComfirmPanel->SetActive(true);

    nameText->SetText(task.taskName);
    // 0 stands for no result yet, and the line is then hidden rather than showing a zero.
    if (const int best = StoredBestScore(task); best != 0) {
        ShowScore(confirmBestScoreText, confirmBestScoreLocHelper, task, best);
    } else if (confirmBestScoreText) {
        confirmBestScoreText->object().SetActive(false);
    }
    rewardTextMoney->SetText(std::to_string(task.taskRewardMoneyWinTotal));
    rewardTextCoin->SetText(std::to_string(task.taskRewardCoinWinTotal));
    ShowGoalRewards(task);
    for (int slot = 0; slot < Task::MissionCount; ++slot) {
        const Task::SubMission& mission = task.Mission(slot);
        ui::Text& text = *Goal(slot).offerText;
        // An event may have fewer than three goals: one with an empty name hides its whole row.
        text.object().Parent()->SetActive(!mission.missionName.empty());
        text.SetText(fmt::format("{} {}", mission.missionName, mission.amount));
    }
    GameManger::PauseIfPresent(true);
}

void TaskManagerUI::TaskComfirmButton() {
    // An event taken from an offer is a free run, so RewardOK later goes back to the scene instead
    // of the level list. Set before the trigger, so that what it starts already sees it.
    currentTask->TaskIsLevel = false;
    TaskManager::Instance->TaskReadyTrigger(*currentTask);
    taskComfirmPanel->SetActive(false);
    GameManger::PauseIfPresent(false);
}

void TaskManagerUI::TaskCancelButton() {
    ShowHud(true);
    taskComfirmPanel->SetActive(false);
    GameManger::PauseIfPresent(false);
    // The offer may have come in the middle of another event.
    currentTask = TaskManager::Instance->TaskInProgress();
    thisPanel->SetActive(static_cast<bool>(currentTask));
    // An event in progress but not running gets `thisPanel` back without `basePanel`, which
    // OnRunStart shows.
    basePanel->SetActive(currentTask && currentTask->IsRunning());
}

void TaskManagerUI::OnReady(Task& task) {
    currentTask = task;
    // Lifts the blur of a result screen, as RestartButton does not do it itself.
    Blur(false);
    thisPanel->SetActive(true);
    ShowHud(true);
}

void TaskManagerUI::TaskStartTimmerSet(int Timmer) {
    timmerPanel->SetActive(true);
    timmerText->SetEnabled(true);
    timmerText->SetText(Timmer == 0 ? "GO" : std::to_string(Timmer));
    // With 3, 2 or 1 the panel stays up for the next call; GO shows the HUD and takes itself down
    // after GoSeconds.
    if (Timmer != 0) return;
    ShowHud(true);
    const auto hide = [this] {
        timmerText->SetEnabled(false);
        timmerPanel->SetActive(false);
    };
    CallAfter(GoSeconds, hide);
}

void TaskManagerUI::OnRunStart(Task& task) {
    currentTask = task;
    basePanel->SetActive(true);
    thisPanel->SetActive(true);
    ResetMissionCompletionFlags();
}

// Lets each goal punch and sound once more in the new run. With NoRank the first rank shown counts
// as no change, so it does not punch.
void TaskManagerUI::ResetMissionCompletionFlags() {
    wasReached = {};
    lastRank = NoRank;
}

void TaskManagerUI::OnDriftZone() {
    driftZoneParent->alpha = 1;
    CallAfter(DriftZoneSeconds, [this] { driftZoneParent->alpha = 0; });
}
