// The events' HUD: the offer at a marker, the countdown, the rows of a run, and the result with its payment.
#pragma once

#include "engine/math/Color.h"
#include "game/classic/core/widgets/WidgetsFwd.h"
#include "game/missions/tasks/Task.h"

class TaskManagerUI : public engine::Component {
public:
    using Label = engine::Ref<engine::ui::Text>;
    using Part = engine::Ref<engine::Object>;

    static inline engine::Ref<TaskManagerUI> Instance;

    // The first holds the others.
    engine::Ref<PanelOpen> thisPanel, basePanel, timmerPanel, taskComfirmPanel, finishPanel;

    // The offer. A goal's row is the parent of its text.
    Label nameText, rewardTextMoney, rewardTextCoin;
    Label confirmBestScoreText;                                 // optional
    engine::Ref<LocalizationHelper> confirmBestScoreLocHelper;  // optional
    Label missionTextConfirm1, missionTextConfirm2, missionTextConfirm3;
    Label mission1MoneyText, mission1CoinText, mission2MoneyText, mission2CoinText, mission3MoneyText, mission3CoinText;

    // The run.
    Label timmerText;
    std::vector<Label> infoTexts;
    std::vector<engine::Ref<engine::ui::Image>> infoStatusImages;
    engine::Color iconDefaultColor = engine::Color::White, iconSuccessColor{0, 1, 0.4f}, iconFailColor{1, 0.2f, 0.2f};
    float missionCompletePunchScale = 1.35f;
    float missionCompletePunchDuration = 0.35f;  // s
    engine::Ref<engine::ui::CanvasGroup> driftZoneParent, checkPointParent;
    Label checkPointText1, checkPointText2, checkPointText3;  // a split's name, value and difference
    Label textCurrentPoint, textNextPoint;

    // The result. A goal's row is the parent of its red mark.
    Label endStatus;
    engine::Ref<LocalizationHelper> endStatusLocHelper;
    engine::Color winColor, loseColor;
    engine::Ref<engine::ui::Image> finishIcon;
    Label endRewardTextMoney, endRewardTextCoin;
    Label endScoreText;                                 // optional
    engine::Ref<LocalizationHelper> endScoreLocHelper;  // optional
    Part X2Button;
    Label missionText1, missionText2, missionText3;
    Part missionGreen1, missionGreen2, missionGreen3, missionRed1, missionRed2, missionRed3;
    Label mission1MoneyTextEnd, mission1CoinTextEnd, mission2MoneyTextEnd, mission2CoinTextEnd, mission3MoneyTextEnd,
        mission3CoinTextEnd;
    Label riskValue, timeValue, driftValue, finishValue;

    // One goal's widgets out of those above.
    struct GoalWidgets {
        Label &offerText, &money, &coin, &resultText, &moneyEnd, &coinEnd;
        Part &green, &red;
    };
    GoalWidgets Goal(int slot);

    void TaskComfirmPanel(Task& task);
    void TaskComfirmButton();
    void TaskCancelButton();
    // 0 shows "GO".
    void TaskStartTimmerSet(int Timmer);
    void ResetMissionCompletionFlags();

    // The result's buttons. Each road pays, after a loss too.
    void FinishOK();
    void X2ButtonButton();
    void RestartButton();
    // What follows their advertisements.
    void FinishRewardOk(bool /*rewardOk*/) { RewardOK(); }
    void RewardContinue(bool reward);
    void RewardOK();

    void SetMissionPanel(const Task& task);
    static void SetLocalizedText(LocalizationHelper& locHelper, std::string key);

    void OnCreate() override;
    void OnDestroy() override;

private:
    // How a row and its icon were authored.
    struct InfoRow {
        engine::Vec3 textScale = engine::Vec3::One, iconScale = engine::Vec3::One;
        engine::SpritePtr defaultIcon;
        engine::RoutineHandle punch;
    };

    static constexpr int NoRank = -1;

    static void ShowHud(bool shown);
    static void Blur(bool blurred);
    static void ShowScore(const Label& text, const engine::Ref<LocalizationHelper>& helper, const Task& task,
                          int score);
    void ShowGoalRewards(const Task& task);
    void OnReady(Task& task);
    void OnRunStart(Task& task);
    void OnDriftZone();

    void RememberRows();
    void ShowRows(const Task& task);
    bool HasRow(int row) const;
    void WriteRow(int row, const std::string& text) const;
    void ScaleRow(int row, float scale) const;
    void ShowClock(int row, const std::string& prefix, float seconds) const;
    void ShowTimeRow(int row, const Task& task) const;
    void ShowRankRow(int row, const Task& task);
    void ShowGoalRow(int row, const Task& task, int slot);
    void ShowStatusIcon(int row, engine::Color color, const engine::SpritePtr& sprite) const;
    void HideStatusIcon(int row) const;
    void PunchRow(int row);

    void ShowResult(Task& task, bool won);
    void Pay(bool notify) const;

    engine::Ref<Task> currentTask;
    std::vector<InfoRow> rows;
    // Whether each goal's target, or limit, has been reached in this run.
    std::array<bool, Task::MissionCount> wasReached{};
    int lastRank = NoRank;
};
