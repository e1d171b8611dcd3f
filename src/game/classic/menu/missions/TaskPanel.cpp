/*
 * Builds a row for each mission in three lists, keeps every list sorted with claimable missions on
 * top, and shows the counters, the countdowns and the toast. OnStart makes the rows and subscribes
 * to the events; from then on mission changes, claims and the opening of the panel all lead to
 * SortTasks, which also refreshes the counters. OnUpdate only redraws the countdowns. Counter and
 * countdown texts are put together in one shared buffer, so each must be handed to its text before
 * the next is begun.
 */
#include "game/classic/menu/missions/TaskPanel.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/ui/Text.h"
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/core/widgets/SelectedHelper.h"
#include "game/classic/menu/shell/MenuUIManager.h"
#include "game/missions/hud/GameUIManager.h"
#include "game/missions/progress/MissionManager.h"
#include "packages/localization/LocalizedString.h"
#include "packages/tween/Tween.h"

using namespace engine;

bool TaskPanel::TaskGroup::CompareTasks(const Ref<TaskItem>& a, const Ref<TaskItem>& b) {
    // The original index is unique among the rows, so it settles every tie and the order does not
    // depend on how std::sort treats equals. Rows 0 in progress, 1 rewarded and 2 claimable come
    // out as 2, 0, 1.
    return std::pair(a->sortRank, a->originalIndex) < std::pair(b->sortRank, b->originalIndex);
}

void TaskPanel::TaskGroup::Sort() {
    CompletedCount = 0;
    for (const auto& row : items) {
        // The ranks are stored before sorting, since CompareTasks reads only the stored ones.
        // Claimable and rewarded missions both count as completed.
        row->sortRank = row->GetSortRank();
        if (row->sortRank != TaskItem::InProgress) ++CompletedCount;
    }
    std::sort(items.begin(), items.end(), CompareTasks);
    // Slots are filled from the lowest up, so moving a row forward does not disturb those already
    // placed. Rows that are in their slot are left alone.
    for (int i = 0; i < Count(); ++i) {
        if (items[i]->object().SiblingIndex() != slots[i]) items[i]->object().SetSiblingIndex(slots[i]);
    }
}

void TaskPanel::OnCreate() {
    constexpr int LongestText = 64;
    Instance = this;
    timerBuilder.reserve(LongestText);
    if (!menuButtonNotification) return;
    // Badges are chained by their parents: a row's points to its list's, and that one to the menu
    // button's.
    for (const auto& badge : {dailyNotification, weeklyNotification, allNotification}) {
        badge->parentNotificationItem = menuButtonNotification;
    }
}

void TaskPanel::OnStart() {
    // Must come before the rows are built: a row that is already claimable calls SetNotification
    // from its Init, and that moves this transform. SortTasks also takes it as the sign that
    // OnStart has begun.
    notificationRectTransform = notificationPanel->Get<ui::RectTransform>();
    BuildGroup(dailyGroup, taskSetting->dailyMission, *dailyContent, dailyNotification);
    BuildGroup(weeklyGroup, taskSetting->weeklyMission, *weeklyContent, weeklyNotification);
    BuildGroup(achievementGroup, taskSetting->allMission, *allContent, allNotification);
    SortTasks();

    panelOpen->OnPanelStatusChanged.Subscribe(this, &TaskPanel::OnPanelStatusChanged);
    MissionSetting::OnMissionChange.Subscribe(this, &TaskPanel::OnMissionChange);
    for (const auto& word : {refreshTime, days}) {
        if (!word || !word->baseLocalizedString) continue;
        word->baseLocalizedString->OnStringChanged.Subscribe(this, &TaskPanel::OnTimerLabelChanged);
    }
    // Bound after the first sort, so that a label arriving at once is drawn with real numbers and
    // not with the initial -1, which would read as 0.
    for (TaskTabCounter* counter : {&dailyCounter, &weeklyCounter, &allCounter}) BindCounter(*counter);
    SetEnabled(panelOpen->Active());
}

void TaskPanel::BuildGroup(TaskGroup& group, const std::vector<MissionSetting::Mission>& missions, Object& content,
                           const Ref<NotificationItem>& badge) {
    for (const MissionSetting::Mission& mission : missions) {
        const Ref<TaskItem> row = Instantiate(taskItem, content).Get<TaskItem>();
        // Numbered across all three lists: after three daily missions the first weekly one gets 3.
        // Only the order within a list matters.
        row->originalIndex = Count(allTask);
        allTask.push_back(row);
        row->Init(mission);
        row->notificationItem->parentNotificationItem = badge;
        group.items.push_back(row);
        group.slots.push_back(row->object().SiblingIndex());
    }
}

void TaskPanel::BindCounter(TaskTabCounter& counter) {
    if (!counter.completedLabel) return;
    // The lambda keeps a reference to the counter, which therefore has to be a member of the panel
    // and not a temporary. The refresh is forced because the word has changed while the numbers
    // have not.
    counter.completedLabel->OnStringChanged.Subscribe(this, [this, &counter](const std::string& word) {
        counter.label = word;
        RefreshCounter(counter, counter.done, counter.total, true);
    });
    if (counter.completedLabel->IsActiveAndEnabled()) counter.completedLabel->Refresh();
}

void TaskPanel::ShowList(int list) const {
    const std::array views{ScrollDaily, ScrollWeekly, ScrollAll};
    for (int i = 0; i < Count(views); ++i) views[i]->SetActive(i == list);
    SelectedHelper::SelectOnly(leftSelector, list);
}

void TaskPanel::SortTasks() {
    if (!notificationRectTransform) return;
    const auto sort = [this](TaskGroup& group, TaskTabCounter& counter) {
        group.Sort();
        RefreshCounter(counter, group.CompletedCount, group.Count(), false);
    };
    sort(dailyGroup, dailyCounter);
    sort(weeklyGroup, weeklyCounter);
    sort(achievementGroup, allCounter);
}

void TaskPanel::OnMissionChange() {
    // Every row updates its record first, so that the sort and the counters see the new state.
    for (const auto& row : allTask) row->UpdateMission();
    SortTasks();
}

void TaskPanel::OnPanelStatusChanged(bool open) {
    SetEnabled(open);
    if (!open) return;
    // Forgets the times last shown, so the next OnUpdate writes both countdowns anew.
    OnTimerLabelChanged();
    SortTasks();
    OpenDaily();
}

void TaskPanel::OnUpdate() {
    if (!MissionManager::Instance) return;
    const MissionManager& missions = *MissionManager::Instance;
    // The exchange stores the new time and returns the old one, so the text is rebuilt only when
    // the time has changed. NeverShown, the lowest possible value, differs from any real countdown
    // and forces a redraw.
    if (std::exchange(lastDaily, missions.timeDaily) != missions.timeDaily)
        ShowCountdown(*dailyTimmer, lastDaily, false);
    if (std::exchange(lastWeekly, missions.timeWeekly) != missions.timeWeekly)
        ShowCountdown(*weeklyTimmer, lastWeekly, true);
}

// With labels reading "Resets in" and "days", 2 days 7 h 5 min 9 s gives "Resets in: 2 days
// 07:05:09". Without the days only the clock part follows the colon.
void TaskPanel::ShowCountdown(ui::Text& text, TimeSpan left, bool withDays) {
    timerBuilder.clear();
    if (refreshTime) timerBuilder += refreshTime->GetText();
    timerBuilder += ": ";
    if (withDays) {
        AppendInt(timerBuilder, left.Days());
        timerBuilder += ' ';
        if (days) timerBuilder += days->GetText();
        timerBuilder += ' ';
    }
    AppendClock(timerBuilder, left);
    text.SetText(timerBuilder);
}

void TaskPanel::RefreshCounter(TaskTabCounter& counter, int done, int total, bool force) {
    // The initial -1 differs from any count, so even "0/0" is written the first time.
    if (!counter.text || (!force && done == counter.done && total == counter.total)) return;
    counter.done = done;
    counter.total = total;
    timerBuilder.clear();
    AppendInt(timerBuilder, done);
    timerBuilder += '/';
    AppendInt(timerBuilder, total);
    if (!counter.label.empty()) timerBuilder.append(" ").append(counter.label);
    counter.text->SetText(timerBuilder);
}

void TaskPanel::AppendInt(std::string& text, int value) {
    // The higher digits go first: 305 calls itself with 30, which calls itself with 3, and the
    // digits are added as 3, 0, 5 on the way back.
    if (value >= 10) AppendInt(text, value / 10);
    text += static_cast<char>('0' + std::max(value, 0) % 10);
}

void TaskPanel::AppendTwoDigits(std::string& text, int value) {
    // Keeps just the last two digits: 7 gives "07" and 123 gives "23".
    AppendInt(text, value / 10 % 10);
    AppendInt(text, value % 10);
}

void TaskPanel::AppendClock(std::string& text, TimeSpan time) {
    AppendTwoDigits(text, time.Hours());
    text += ':';
    AppendTwoDigits(text, time.Minutes());
    text += ':';
    AppendTwoDigits(text, time.Seconds());
}

void TaskPanel::SetNotification(const std::string& missionName) {
    constexpr Vec2 OffScreen{0, 150};
    constexpr float SlideSeconds = 0.2f, ShownSeconds = 2;
    if (!AddOnce(notificationMissionName, missionName)) return;
    notificationNameText->SetText(missionName);
    // Placed off screen before it is activated, or it could appear for a moment where it last
    // rested.
    notificationRectTransform->SetAnchoredPosition(OffScreen);
    // In real time, or a pause that comes as it slides would hold it half off the screen.
    tween::AnchoredMove(notificationRectTransform, {}, SlideSeconds).SetRealTime();
    notificationPanel->SetActive(true);
    // The time runs from here, so at normal speed the slide takes 0.2 of the 2 seconds.
    CallAfter(ShownSeconds, [this] { NotificationInvoke(); });
}

void TaskPanel::NotificationInvoke() const {
    notificationPanel->SetActive(false);
}

// The missions are on screen already: opening them again would close and reopen them on the daily list, and in a game
// scene take one more count of the pause.
void TaskPanel::MissionNotificationClick() const {
    if (panelOpen->Active()) return;
    if (MenuUIManager::Instance) MenuUIManager::Instance->TaskButtonClick();
    if (GameUIManager::Instance) GameUIManager::Instance->MissionPanel();
}
