// One row of the mission panel, and one reward inside it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/classic/menu/ItemDisplay.h"
#include "game/missions/progress/MissionSetting.h"

class TaskUIItem : public engine::Component {
public:
    ImageList coloredImage;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> itemText, itemAmountText;
    const InventorySetting* inventorySetting = nullptr;

    void Init(const MissionSetting::MissionReward& reward) const;
    static void DisableLocalizer(const engine::ui::Text& text);
};

class TaskItem : public engine::Component {
public:
    // In the order of the list.
    enum Rank { Claimable, InProgress, Rewarded };

    engine::Ref<engine::ui::Text> missionName, progressText;
    engine::Ref<LocalizationHelper> missionNameLoc;
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Template taskUIItem;
    engine::Ref<engine::Object> content;  // holds the rewards
    engine::Ref<engine::ui::CanvasGroup> claimObj, completedObj, status;
    engine::Ref<NotificationItem> notificationItem;

    MissionSetting::Mission mission;
    int originalIndex = 0;
    int sortRank = 0;

    // Both tell whether the mission can be claimed.
    bool Init(const MissionSetting::Mission& shown);
    bool UpdateMission();
    int GetSortRank() const;
    // Pays the rewards of a completed mission, once.
    void CompletedButton();

private:
    MissionSetting::MissionData& Record() const;
};
