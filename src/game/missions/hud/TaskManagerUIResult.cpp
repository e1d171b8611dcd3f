// The result screen and the payment of its reward.
#include <fmt/core.h>

#include "engine/core/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/classic/core/AdManager.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/loading/SceneLoad.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/missions/career/CareerSetting.h"
#include "game/missions/hud/TaskManagerUI.h"
#include "game/missions/tasks/TaskManager.h"

using namespace engine;

namespace {

bool IsFreeOfAds() {
    return InventoryManager::Instance->IsHas(item_types::NoAds, 1);
}

// Lifts the pause and, except for a free game, notes the game type in Prefs for the main menu,
// both before the load.
void ReturnToLevelList() {
    if (const auto game = GameManger::Instance) {
        game->GamePause(false);
        if (game->gameType != GameManger::GameType::Free) {
            Prefs::SetString(CareerSetting::AutoOpenMenuPanelKey, EnumName(game->gameType));
        }
    }
    SceneLoad::Instance->LoadScene(SceneLoad::MainMenu);
}

}  // namespace

void TaskManagerUI::SetLocalizedText(LocalizationHelper& locHelper, std::string key) {
    locHelper.SetKey(std::move(key));
}

// Runs for a win and a loss alike; the colours, the key and the doubling button differ. It pays
// nothing yet: the reward waits for one of the screen's buttons.
void TaskManagerUI::ShowResult(Task& task, bool won) {
    currentTask = task;
    SetLocalizedText(*endStatusLocHelper, won ? "YOU WIN" : "YOU LOST");
    endStatus->color = won ? winColor : loseColor;
    finishIcon->color = endStatus->color.WithAlpha(0.5f);
    endRewardTextMoney->SetText(std::to_string(task.taskRewardMoneyWinFinal));
    endRewardTextCoin->SetText(std::to_string(task.taskRewardCoinWinFinal));
    ShowScore(endScoreText, endScoreLocHelper, task, task.bestScore);
    SetMissionPanel(task);
    riskValue->SetText(std::to_string(task.riskBonus));
    timeValue->SetText(std::to_string(task.timeBonus));
    driftValue->SetText(FormatShortest(task.driftBonus));
    finishValue->SetText(std::to_string(task.finishBonus));

    ShowHud(false);
    Blur(true);
    X2Button->SetActive(won);
    basePanel->SetActive(false);
    finishPanel->SetActive(true);
    GameManger::PauseIfPresent(true);
}

void TaskManagerUI::SetMissionPanel(const Task& task) {
    ShowGoalRewards(task);
    for (int slot = 0; slot < Task::MissionCount; ++slot) {
        const Task::SubMission& mission = task.Mission(slot);
        const GoalWidgets goal = Goal(slot);
        goal.resultText->SetText(
            fmt::format("{} {}/{}", mission.missionName, FormatShortest(task.Progress(slot)), mission.amount));
        // Hides the whole row of an unnamed goal, whatever its marks are set to below.
        goal.red->Parent()->SetActive(!mission.missionName.empty());
        goal.green->SetActive(task.IsMet(slot));
        goal.red->SetActive(!task.IsMet(slot));
    }
}

// Reads the final amounts from the task at the moment of the call, so `currentTask` must still be
// the event that ended.
void TaskManagerUI::Pay(bool notify) const {
    InventoryManager::Instance->AddItem(item_types::Money, currentTask->taskRewardMoneyWinFinal, notify);
    InventoryManager::Instance->AddItem(item_types::KaCoin, currentTask->taskRewardCoinWinFinal, notify);
}

void TaskManagerUI::FinishOK() {
    // FinishRewardOk ignores its flag, so the reward is paid whether an advertisement was shown or
    // not.
    if (IsFreeOfAds()) return FinishRewardOk(false);
    AdManager::Instance->ShowInter(this, [this](bool shown) { FinishRewardOk(shown); });
}

void TaskManagerUI::X2ButtonButton() {
    if (IsFreeOfAds()) return RewardContinue(true);
    // With no advertisement ready the press does nothing, and the result stays open for the other
    // buttons.
    if (!AdManager::Instance->RewardReady()) return;
    AdManager::Instance->ShowReward(this, [this](bool earned) { RewardContinue(earned); });
}

// Doubles the reward by paying here and again in RewardOK: a win of 500 gives 1000. An unearned
// one pays nothing and leaves the screen open.
void TaskManagerUI::RewardContinue(bool reward) {
    if (!reward || !finishPanel->Active()) return;
    Pay(true);
    RewardOK();
}

void TaskManagerUI::RewardOK() {
    // An advertisement's answer may come after the screen has been left another way.
    if (!finishPanel->Active()) return;
    // Closed before the payment below, which makes a second answer stop at the check above.
    finishPanel->SetActive(false);
    // A career level is paid and left for the menu; a free event gives the scene back its HUD and
    // its time, and is ended through the TaskManager.
    if (currentTask->TaskIsLevel) {
        Pay(true);
        return ReturnToLevelList();
    }
    ShowHud(true);
    GameManger::PauseIfPresent(false);
    Blur(false);
    TaskManager::Instance->TaskCompletedTrigger();
    Pay(true);
    thisPanel->SetActive(false);
}

void TaskManagerUI::RestartButton() {
    GameManger::PauseIfPresent(false);
    TaskManager::Instance->TaskResart();
    // With the panel closed, an advertisement's late answer can no longer pay this result again.
    finishPanel->SetActive(false);
    Pay(false);
}
