// The panels of an event, from its offer to its result.
#include "content/kit/SoundKit.h"
#include "content/screens/classic/Widgets.h"
#include "content/screens/missions/HudParts.h"
#include "engine/core/Text.h"
#include "game/classic/core/audio/SoundManagerScene.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/missions/hud/TaskManagerUI.h"
#include "game/missions/tasks/TaskManager.h"

using namespace engine;
using kit::Align;
namespace theme = kit::theme;

namespace content {
namespace {

using Label = TaskManagerUI::Label;

// Row 0 is the clock, which leaves four rows of plain text.
constexpr int InfoRows = 5;
constexpr float DialogWidth = 760;

// Beeps with each step of the countdown and at each checkpoint.
class EventSounds : public Component {
public:
    // Must be set before the first late update, which reads it without a check. BuildEventPanels
    // does so as it adds the component.
    Label countdown;

    void OnCreate() override {
        // Forgets the last text, so that a new countdown is heard from its first step. If a run
        // was left at "3" and the next one begins at "3", the two would otherwise compare equal
        // and that step would be silent.
        TaskManager::OnTaskReady.Subscribe(this, [this](Task&) { shown.clear(); });
        TaskManager::OnTaskCheckPoint.Subscribe(this, [](int) { Play("checkpoint"); });
    }

    void OnLateUpdate() override {
        // One sound for each change of text, however many frames it stays. The label is built
        // without text, as shown is, so nothing plays until something is written.
        if (shown == countdown->GetText()) return;
        shown = countdown->GetText();
        // A step such as "3" parses as a number and beeps; a word such as "GO" does not and gets
        // the starting sound.
        Play(ParseInt(shown) ? "countdown" : "go");
    }

private:
    static void Play(std::string_view sound) { SoundManagerScene::Instance->PlaySingle(kit::Sound(sound), 0.7f, 1); }

    std::string shown;
};

// Fills the caller's two labels through the references. The offer and the result both use it, each
// with its own pair for a goal.
void AddAmounts(Object& row, Label& money, Label& coins) {
    CurrencyIcon(row, "MONEY", 28).Named("MoneyIcon");
    money = kit::Number(row, "Money", "0", 20).Width(64);
    CurrencyIcon(row, "KA COIN", 28).Named("CoinIcon");
    coins = kit::Number(row, "Coins", "0", 20).Width(28);
}

kit::ImageNode AddGoalRow(Object& list) {
    return kit::Card(list, "Goal").Height(48).Rounded(theme::SmallRadius).AsRow(8, {16, 0});
}

void AddReward(Object& body, std::string_view text, Label& money, Label& coins) {
    const auto row = kit::Row(body, "Reward", theme::Gap, Align::Center).Height(48);
    kit::Label(row, "Caption", text).Tint(theme::Muted).FitWidth();
    money = CurrencyChip(row, "Money", "MONEY").text.FontSize(28);
    coins = CurrencyChip(row, "Coins", "KA COIN").text.FontSize(28);
}

PanelOpen& AddOffer(Object& parent, TaskManagerUI& hud) {
    const auto dialog = kit::Dialog(parent, "Offer", {}, DialogWidth);
    hud.nameText = dialog.title;
    const auto best = kit::Label(dialog.body, "Best", "YOUR_BEST").Centered().Tint(theme::Gold);
    // The text and its localization helper belong to the same label, and the hud is given both.
    hud.confirmBestScoreText = best;
    hud.confirmBestScoreLocHelper = LocalizationHelper::AddTo(best);

    const auto goals = kit::Column(dialog.body, "Goals", 8).FitHeight();
    for (int slot = 0; slot < Task::MissionCount; ++slot) {
        // Goal returns a bundle of references to the hud's fields for that slot, so assigning to
        // the members of this constant copy writes into the hud itself.
        const auto goal = hud.Goal(slot);
        const auto row = AddGoalRow(goals);
        kit::Icon(row, "star", 28, theme::Gold);
        goal.offerText = kit::Label(row, "Text").Grow();
        AddAmounts(row, goal.money, goal.coin);
    }
    AddReward(dialog.body, "WIN_UP_TO", hud.rewardTextMoney, hud.rewardTextCoin);
    kit::Button(dialog.buttons, "Cancel", "CANCEL").OnClick(&hud, &TaskManagerUI::TaskCancelButton);
    kit::Button(dialog.buttons, "Start", "START", kit::Style::Primary, "play_arrow")
        .OnClick(&hud, &TaskManagerUI::TaskComfirmButton);
    return Fading(dialog.screen);
}

void AddInfoRows(Object& column, TaskManagerUI& hud) {
    const auto plate = HudPlate(column, "Rows").AsColumn(2, {16, 10}).FitHeight();
    for (int row = 0; row < InfoRows; ++row) {
        // The clock is a larger number in a row 42 high; the others are labels 28 high.
        const bool isClock = row == 0;
        const auto text =
            isClock ? kit::Number(plate, "Clock", {}, 34).Height(42) : kit::Label(plate, "Row").FontSize(19).Height(28);
        // With the pivot at the middle of the left edge, a row that is scaled grows to the right
        // and its text keeps its starting point.
        text.rect().SetPivot({0, 0.5f});
        // Texts and status icons are added in the same pass, so one index means the same row in
        // both lists. Each icon is a child of its text and starts hidden.
        hud.infoTexts.push_back(text);
        hud.infoStatusImages.push_back(kit::Icon(text, "star", 26).At(Align::Left).CenterPivot().Inactive());
    }
    // Floating keeps the counter out of the column's layout, in the plate's top right corner
    // beside the clock. Its width of 72 is 44 for the point due, aligned right, and 28 for the
    // total.
    const auto count = kit::Group(plate, "CheckPoints").Floating().Size(72, 28).At(Align::TopRight, 12, 18);
    hud.textCurrentPoint = kit::Number(count, "Due", {}, 20).Size(44, 28).Aligned(Align::Right).At(Align::Left);
    hud.textNextPoint = kit::Number(count, "All", {}, 20).Size(28, 28).At(Align::Right);
    hud.iconDefaultColor = theme::Muted;
    hud.missionCompletePunchScale = 1.15f;
}

void AddSplit(Object& column, TaskManagerUI& hud) {
    const auto split = HudPlate(column, "Split").Height(40).AsRow(8, {16, 0});
    hud.checkPointParent = split.Add<ui::CanvasGroup>();
    // Hidden by alpha and not by deactivating it, so the plate keeps its 40 units in the column
    // while unseen.
    hud.checkPointParent->alpha = 0;
    hud.checkPointText1 = kit::Number(split, "Name", {}, 18).Width(40).Tint(theme::Gold);
    hud.checkPointText2 = kit::Number(split, "Value", {}, 18).Grow();
    hud.checkPointText3 = kit::Number(split, "Difference", {}, 18).Grow().Aligned(Align::Right);
}

PanelOpen& AddRun(Object& parent, TaskManagerUI& hud) {
    const auto screen = kit::Screen(parent, "Run");
    const auto safe = kit::Safe(screen);
    // The height has to hold both plates. The rows take 42 + 4 * 28, four gaps of 2 and a padding
    // of 10 above and below, 182 in all; with the gap of 8 and the split's 40 that makes 230 of
    // the 264.
    const auto column = kit::Column(safe, "Info", 8).Size(EventRowsWidth, 264).At(Align::TopLeft, theme::Margin, 104);
    AddInfoRows(column, hud);
    AddSplit(column, hud);

    const auto banner = kit::Tag(safe, "DriftZone", "DRIFT_ZONE", theme::Gold);
    banner.face.Height(40).At(Align::Top, 0, 168);
    banner.text.FontSize(24).Height(32);
    hud.driftZoneParent = banner.face.Add<ui::CanvasGroup>();
    hud.driftZoneParent->alpha = 0;
    return Fading(screen);
}

PanelOpen& AddCountdown(Object& parent, TaskManagerUI& hud) {
    const auto screen = kit::Screen(parent, "Countdown");
    const auto glow = kit::Glow(screen, "Glow", theme::Night.WithAlpha(0.5f), 280).At(Align::Center, 0, 130);
    // EventSounds watches this label too, so its text drives both the picture and the sound of the
    // countdown.
    hud.timmerText = kit::Number(glow, "Count", {}, 150).Size(320, 180).Centered().Shadowed();
    return Fading(screen);
}

Label AddBonus(Object& row, std::string name, std::string_view text) {
    // The height is the caption's 22 plus the value's 30. Each box grows, so the four bonuses
    // share the width of their row.
    const auto box = kit::Group(row, std::move(name)).Height(52).Grow();
    kit::Caption(box, "Name", text).FontSize(theme::SmallestText).Centered().Dock(Align::Top, 22);
    return kit::Number(box, "Value", "0", 24).Centered().Dock(Align::Bottom, 30);
}

void AddResultGoals(Object& body, TaskManagerUI& hud) {
    const auto goals = kit::Column(body, "Goals", 8).FitHeight();
    for (int slot = 0; slot < Task::MissionCount; ++slot) {
        // The same slots as in the offer, but other fields of them: the icons, the result text and
        // the final amounts.
        const auto goal = hud.Goal(slot);
        const auto row = AddGoalRow(goals);
        // Both marks are created in every row, and the hud holds each one separately so that it
        // can show the one that applies.
        goal.green = kit::Icon(row, "check_circle", 28, theme::Good);
        goal.red = kit::Icon(row, "cancel", 28, theme::Bad);
        goal.resultText = kit::Label(row, "Text").Grow();
        AddAmounts(row, goal.moneyEnd, goal.coinEnd);
    }
}

PanelOpen& AddResult(Object& parent, TaskManagerUI& hud) {
    const auto dialog = kit::Dialog(parent, "Result", "YOU WIN", DialogWidth);
    // Attached to the panel and floating, so the icon takes no room among the rows of the body.
    hud.finishIcon = kit::Icon(dialog.panel, "emoji_events", 112).Floating().At(Align::TopLeft, 40, 28);
    // The title begins as a win. The hud gets its text, its localization helper and a colour for
    // each outcome, which is what it needs to change it.
    hud.endStatus = dialog.title.FontSize(56).Height(60);
    hud.endStatusLocHelper = LocalizationHelper::AddTo(dialog.title);
    hud.winColor = theme::Gold;
    hud.loseColor = theme::Bad;
    const auto score = kit::Heading(dialog.body, "Score", "YOUR_RESULT").Centered();
    hud.endScoreText = score;
    hud.endScoreLocHelper = LocalizationHelper::AddTo(score);
    AddResultGoals(dialog.body, hud);

    const auto bonuses = kit::Row(dialog.body, "Bonuses", 8).Height(52);
    hud.finishValue = AddBonus(bonuses, "Finish", "BONUS_FINISH");
    hud.timeValue = AddBonus(bonuses, "Time", "BONUS_TIME");
    hud.driftValue = AddBonus(bonuses, "Drift", "BONUS_DRIFT");
    hud.riskValue = AddBonus(bonuses, "Risk", "BONUS_RISK");
    AddReward(dialog.body, "REWARD", hud.endRewardTextMoney, hud.endRewardTextCoin);

    // Three buttons take 648 of the dialog's 760, which leaves 112 for the gaps and margins.
    constexpr float ButtonWidth = 216;
    kit::Button(dialog.buttons, "Retry", "RETRY", kit::Style::Secondary, "replay")
        .Width(ButtonWidth)
        .OnClick(&hud, &TaskManagerUI::RestartButton);
    // The only button here that the hud keeps a reference to; the others are just bound to its
    // methods.
    hud.X2Button = kit::Button(dialog.buttons, "Double", "DOUBLE_REWARD", kit::Style::Positive, "ondemand_video")
                       .Width(ButtonWidth)
                       .OnClick(&hud, &TaskManagerUI::X2ButtonButton);
    kit::Button(dialog.buttons, "OK", "OK", kit::Style::Primary)
        .Width(ButtonWidth)
        .OnClick(&hud, &TaskManagerUI::FinishOK);
    return Fading(dialog.screen);
}

}  // namespace

void BuildEventPanels(Object& parent) {
    const auto screen = kit::Screen(parent, "Event");
    // Created before the panels, because each builder below stores its labels in the hud and binds
    // its buttons to it.
    auto& hud = screen.Add<TaskManagerUI>();
    hud.thisPanel = Fading(screen);
    hud.basePanel = AddRun(screen, hud);
    hud.timmerPanel = AddCountdown(screen, hud);
    // Has to come after AddCountdown, which creates the label: the assignment takes the reference
    // as it is at that moment.
    screen.Add<EventSounds>().countdown = hud.timmerText;
    hud.taskComfirmPanel = AddOffer(screen, hud);
    hud.finishPanel = AddResult(screen, hud);
}

}  // namespace content
