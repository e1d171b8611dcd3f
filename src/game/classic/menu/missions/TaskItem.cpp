/*
 * Fills a mission's row and its reward entries, and carries the mission from in progress through
 * claimable to rewarded. The row keeps a copy of the mission's definition but looks up its
 * progress record by ID each time, so changes made elsewhere show at the next UpdateMission.
 * Claiming changes that record, saves it, redraws the row and has TaskPanel sort its lists again.
 */
#include "game/classic/menu/missions/TaskItem.h"

#include "engine/core/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/classic/menu/missions/TaskPanel.h"
#include "game/missions/progress/MissionManager.h"
#include "packages/localization/LocalizedString.h"

using namespace engine;

namespace {

// A hidden group is only transparent, so it must also stop catching clicks meant for what lies
// under it.
void ShowGroup(ui::CanvasGroup& group, bool shown) {
    group.alpha = shown ? 1 : 0;
    group.blocksRaycasts = shown;
}

}  // namespace

void TaskUIItem::Init(const MissionSetting::MissionReward& reward) const {
    const InventoryItem item = inventorySetting->GetItemWithType(reward.rewardType);
    ShowIcon(*icon, item);
    ShowRarity(coloredImage, *inventorySetting, item);
    // A localizer left enabled could write its own string over the texts set below.
    DisableLocalizer(*itemText);
    DisableLocalizer(*itemAmountText);
    itemText->SetText(item.itemName);
    ShowAmount(*itemAmountText, reward.rewardAmount);
}

void TaskUIItem::DisableLocalizer(const ui::Text& text) {
    if (const auto localizer = text.Get<localization::LocalizedString>()) localizer->SetEnabled(false);
}

bool TaskItem::Init(const MissionSetting::Mission& shown) {
    missionNameLoc->SetKey(shown.name);
    missionNameLoc->SetCombineText("");
    mission = shown;
    for (const auto& reward : mission.rewards) Instantiate(taskUIItem, *content).Get<TaskUIItem>()->Init(reward);
    return UpdateMission();
}

MissionSetting::MissionData& TaskItem::Record() const {
    return MissionManager::Instance->missionSetting->GetMission(mission.ID);
}

bool TaskItem::UpdateMission() {
    MissionSetting::MissionData& record = Record();
    if (record.currentAmount >= mission.amount) {
        record.isCompleted = true;
        Data::SaveData(record, mission.ID);
    }
    const bool claimable = record.isCompleted && !record.isRewarded;
    ShowGroup(*claimObj, claimable);
    ShowGroup(*completedObj, record.isCompleted && record.isRewarded);
    ShowGroup(*status, !record.isCompleted);
    if (!record.isCompleted) {
        progressText->SetText(FormatShortest(record.currentAmount) + "/" + FormatShortest(mission.amount));
        // Reached only while the current amount is below the mission's. A mission of amount 0 with
        // no progress counts as completed above, so it never divides by zero.
        progressSlider->SetValue(record.currentAmount / mission.amount);
    }
    if (claimable && TaskPanel::Instance) TaskPanel::Instance->SetNotification(missionNameLoc->GetText());
    notificationItem->SetNotification(claimable ? 1 : 0);
    return claimable;
}

int TaskItem::GetSortRank() const {
    const MissionSetting::MissionData& record = Record();
    if (record.isRewarded) return Rewarded;
    // The amounts are compared here too, so the rank is right even before UpdateMission has marked
    // the record completed.
    return record.isCompleted || record.currentAmount >= mission.amount ? Claimable : InProgress;
}

void TaskItem::CompletedButton() {
    MissionSetting::MissionData& record = Record();
    if (record.isCompleted && !record.isRewarded) {
        // Marked and saved before anything is paid, so a second click, or a call that comes back
        // here from AddItem, finds nothing left to claim.
        record.isRewarded = true;
        Data::SaveData(record, mission.ID);
        for (const auto& [type, amount] : mission.rewards) InventoryManager::Instance->AddItem(type, amount, true);
        MissionManager::Instance->missionSetting->CompleteMission();
    }
    UpdateMission();
    if (TaskPanel::Instance) TaskPanel::Instance->SortTasks();
}
