// The lists of daily missions, weekly missions and achievements, and the toast that announces a completed one.
#pragma once

#include <limits>

#include "engine/core/DateTime.h"
#include "game/classic/menu/missions/TaskItem.h"

namespace localization {
class LocalizedString;
}

// It is enabled only while its panel is open, for the sake of the countdowns.
class TaskPanel : public engine::Component {
public:
    // The rows of one list.
    struct TaskGroup {
        std::vector<engine::Ref<TaskItem>> items;
        std::vector<int> slots;  // the sibling positions that they share, ascending
        int CompletedCount = 0;

        static bool CompareTasks(const engine::Ref<TaskItem>& a, const engine::Ref<TaskItem>& b);
        int Count() const { return static_cast<int>(items.size()); }
        void Sort();
    };

    // "3/5 completed"
    struct TaskTabCounter {
        engine::Ref<engine::ui::Text> text;
        engine::Ref<localization::LocalizedString> completedLabel;
        std::string label;
        int done = -1, total = -1;
    };

    static inline engine::Ref<TaskPanel> Instance;

    const MissionSetting* taskSetting = nullptr;
    std::vector<engine::Ref<SelectedHelper>> leftSelector;  // daily, weekly, achievements
    engine::Ref<PanelOpen> panelOpen, notificationPanel;
    engine::Ref<engine::ui::Text> notificationNameText;
    engine::Template taskItem;
    engine::Ref<engine::Object> dailyContent, weeklyContent, allContent;
    engine::Ref<engine::Object> ScrollDaily, ScrollWeekly, ScrollAll;  // all active until the rows are made
    engine::Ref<engine::ui::Text> dailyTimmer, weeklyTimmer;
    engine::Ref<NotificationItem> dailyNotification, weeklyNotification, allNotification;
    engine::Ref<NotificationItem> menuButtonNotification;  // optional
    engine::Ref<LocalizationHelper> days, refreshTime;
    TaskTabCounter dailyCounter, weeklyCounter, allCounter;

    std::vector<engine::Ref<TaskItem>> allTask;
    std::vector<std::string> notificationMissionName;  // announced so far
    TaskGroup dailyGroup, weeklyGroup, achievementGroup;

    void OpenDaily() const { ShowList(0); }
    void OpenWeekly() const { ShowList(1); }
    void OpenAll() const { ShowList(2); }
    void SortTasks();
    // Announces each name once.
    void SetNotification(const std::string& missionName);
    void NotificationInvoke() const;
    void MissionNotificationClick() const;
    void RefreshCounter(TaskTabCounter& counter, int done, int total, bool force);

    // Negative values count as 0.
    static void AppendInt(std::string& text, int value);
    static void AppendTwoDigits(std::string& text, int value);
    // "07:05:09", without the whole days.
    static void AppendClock(std::string& text, engine::TimeSpan time);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    static constexpr engine::TimeSpan NeverShown{std::numeric_limits<std::int64_t>::min()};

    void BuildGroup(TaskGroup& group, const std::vector<MissionSetting::Mission>& missions, engine::Object& content,
                    const engine::Ref<NotificationItem>& badge);
    void BindCounter(TaskTabCounter& counter);
    void ShowList(int list) const;
    void ShowCountdown(engine::ui::Text& text, engine::TimeSpan left, bool withDays);
    void OnPanelStatusChanged(bool open);
    void OnMissionChange();
    void OnTimerLabelChanged() { lastDaily = lastWeekly = NeverShown; }

    engine::Ref<engine::ui::RectTransform> notificationRectTransform;
    std::string timerBuilder;  // reused for every counter and countdown
    engine::TimeSpan lastDaily = NeverShown, lastWeekly = NeverShown;
};
