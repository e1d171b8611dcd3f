// The rows of a running event: its clock, its rank and its goals.
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/classic/core/audio/SoundManagerScene.h"
#include "game/missions/RaceTime.h"
#include "game/missions/hud/Punch.h"
#include "game/missions/hud/TaskManagerUI.h"
#include "game/missions/tasks/ScoredTasks.h"

using namespace engine;

namespace {

constexpr std::string_view Red = "#FF3333", Orange = "#FFA500", Green = "#00FF66";
// Leading blanks that keep a goal's text clear of its icon.
constexpr std::string_view RoomForIcon = "       ";
constexpr float UrgentSeconds = 10, WarningSeconds = 30;
constexpr float PulseSize = 0.25f, PulseSpeed = 6;

std::string Colored(std::string_view color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", color, text);
}

}  // namespace

// `rows` follows infoTexts in length, so an icon without a text index of its own is not
// remembered. The scales kept here are the base that each punch and pulse multiplies.
void TaskManagerUI::RememberRows() {
    rows.resize(infoTexts.size());
    for (int row = 0; row < Count(rows); ++row) {
        if (HasRow(row)) rows[row].textScale = infoTexts[row]->transform().LocalScale();
        if (!InRange(infoStatusImages, row) || !infoStatusImages[row]) continue;
        rows[row].iconScale = infoStatusImages[row]->transform().LocalScale();
        rows[row].defaultIcon = infoStatusImages[row]->sprite;
    }
}

bool TaskManagerUI::HasRow(int row) const {
    return InRange(infoTexts, row) && infoTexts[row];
}

// Fills the rows from the top without gaps: clock, rank if the event has ranks, then the named
// goals. With no ranks and an unnamed first goal, the second goal takes row 1. At an empty entry
// of infoTexts the filling stops, and later items are not shown.
void TaskManagerUI::ShowRows(const Task& task) {
    int row = 0;
    if (HasRow(row)) ShowTimeRow(row++, task);
    if (!task.rankMoney.empty() && HasRow(row)) ShowRankRow(row++, task);
    for (int slot = 0; slot < Task::MissionCount; ++slot) {
        if (!task.Mission(slot).missionName.empty() && HasRow(row)) ShowGoalRow(row++, task, slot);
    }
    for (; row < Count(infoTexts); ++row) {
        if (HasRow(row)) infoTexts[row]->object().SetActive(false);
        HideStatusIcon(row);
    }
}

void TaskManagerUI::WriteRow(int row, const std::string& text) const {
    infoTexts[row]->object().SetActive(true);
    infoTexts[row]->SetText(text);
}

void TaskManagerUI::ScaleRow(int row, float scale) const {
    infoTexts[row]->transform().SetLocalScale(rows[row].textScale * scale);
}

// 45 seconds are plain, 20 orange, 8 red and pulsing between 1 and 1.25 of the authored size.
// Outside the pulse the scale of 1 brings the row back to rest.
void TaskManagerUI::ShowClock(int row, const std::string& prefix, float seconds) const {
    const std::string time = FormatRaceTime(seconds);
    const bool isUrgent = seconds > 0 && seconds <= UrgentSeconds;
    WriteRow(row, prefix + (isUrgent ? Colored(Red, time) : seconds <= WarningSeconds ? Colored(Orange, time) : time));
    ScaleRow(row, isUrgent ? 1 + PulseSize * std::abs(std::sin(Time::Now() * PulseSpeed)) : 1);
}

void TaskManagerUI::ShowTimeRow(int row, const Task& task) const {
    HideStatusIcon(row);
    // A limit of 0 means no limit: the row then shows the current lap's time.
    if (task.maxTimeSecond != 0) return ShowClock(row, {}, task.currentTimeSecond);
    WriteRow(row, FormatRaceTime(task.currentLapTime));
    ScaleRow(row, 1);
}

void TaskManagerUI::ShowRankRow(int row, const Task& task) {
    const int rank = task.currentRank;
    if (lastRank != NoRank && lastRank != rank) PunchRow(row);
    lastRank = rank;
    HideStatusIcon(row);
    ScaleRow(row, 1);

    const std::string prefix = Colored("yellow", fmt::format("R{}", rank)) + ":";
    if (!dynamic_cast<const TimeRace*>(&task)) {
        // Index 0 belongs to rank 1, so the next better rank sits at rank - 2: rank 3 aims at
        // index 1, and rank 1 stays at its own mark. `at` throws when the rank is more than one
        // past the list.
        const int nextMark = task.rankMoney.at(std::max(rank - 2, 0)).point;
        return WriteRow(row, fmt::format("{}{}/{}", prefix, TruncateToInt(task.currentEventPoint), nextMark));
    }
    // In a time race the mark is the time up to which the present rank holds. With a mark of 90
    // and 62 seconds gone, 28 are left; a rank past the list shows a red zero.
    const int held = std::max(rank - 1, 0);
    const float left = InRange(task.rankMoney, held)
                           ? static_cast<float>(task.rankMoney[held].point) - task.currentStartTimeSecond
                           : 0;
    if (left <= 0) return WriteRow(row, prefix + Colored(Red, FormatRaceTime(0)));
    ShowClock(row, prefix, left);
}

void TaskManagerUI::ShowGoalRow(int row, const Task& task, int slot) {
    const Task::SubMission& goal = task.Mission(slot);
    const bool reached = task.Progress(slot) >= static_cast<float>(goal.amount);
    // The flag makes the punch and the sound come once a run, even if progress falls back and
    // rises again. For a reverseAmount goal the amount is a limit, and reaching it is the failure.
    if (reached && !std::exchange(wasReached[slot], true)) {
        PunchRow(row);
        if (const auto sounds = SoundManagerScene::Instance) {
            sounds->PlaySound(goal.reverseAmount ? "MissionFail" : "MissionComplete");
        }
    }
    const bool met = task.IsMet(slot), failed = reached && goal.reverseAmount;
    const std::string text = fmt::format("{}:{}/{}", goal.missionName, TruncateToInt(task.Progress(slot)), goal.amount);
    WriteRow(row, std::string(RoomForIcon) + (met ? Colored(Green, text) : failed ? Colored(Red, text) : text));
    ShowStatusIcon(row, met ? iconSuccessColor : failed ? iconFailColor : iconDefaultColor, goal.missionImage);
}

void TaskManagerUI::ShowStatusIcon(int row, Color color, const SpritePtr& sprite) const {
    if (!InRange(infoStatusImages, row) || !infoStatusImages[row]) return;
    ui::Image& icon = *infoStatusImages[row];
    icon.object().SetActive(true);
    // A goal's own picture keeps its colours; the tint is for the default icon, which is put back
    // below in case another picture was left in the row.
    icon.color = sprite ? Color::White : color;
    if (const SpritePtr& shown = sprite ? sprite : rows[row].defaultIcon) icon.sprite = shown;
}

void TaskManagerUI::HideStatusIcon(int row) const {
    if (InRange(infoStatusImages, row) && infoStatusImages[row]) infoStatusImages[row]->object().SetActive(false);
}

void TaskManagerUI::PunchRow(int row) {
    // Two animations at once would both write this row's scale. Stopping midway leaves no trace,
    // since the new one starts from the remembered scale.
    rows[row].punch.Stop();
    rows[row].punch = Start(Animate(missionCompletePunchDuration, [this, row](float share) {
        const float scale = PunchScale(missionCompletePunchScale, share);
        ScaleRow(row, scale);
        if (!InRange(infoStatusImages, row) || !infoStatusImages[row]) return;
        infoStatusImages[row]->transform().SetLocalScale(rows[row].iconScale * scale);
    }));
}
