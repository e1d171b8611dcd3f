// A counted badge on a button. Badges form a tree, in which each shows the sum of those below it.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

class NotificationItem : public engine::Component {
public:
    // Marks something new: counts 1 until it has been clicked once, in any run.
    bool isUpdateNotification = false;
    std::string id;  // under which that is remembered
    engine::Ref<engine::ui::Text> notificationText;
    engine::Ref<engine::ui::CanvasGroup> notificationPoint;
    engine::Ref<NotificationItem> parentNotificationItem;
    std::vector<engine::Ref<NotificationItem>> childNotificationItems;  // those that have reported
    int count = 0;

    // Both set the count; neither adds to it.
    void AddNotification(int count1) { SetNotification(count1); }
    void SetNotification(int count1);
    // For one that marks something new: counts 1 unless its id has been clicked before.
    void ShowUnseen();
    void ClickNatification();
    void AddNotificationParent(NotificationItem& child);
    void RemoveChild(NotificationItem& child);
    void GenerateID();

    void OnStart() override { ShowUnseen(); }
    void OnDestroy() override;

private:
    std::string SeenKey() const { return "NotificationItem" + id; }
    void ShowSum();
};

// Gives badges a parent that they are not laid out under.
class NotifacationRefferance : public engine::Component {
public:
    engine::Ref<NotificationItem> notificationItemParent;
    std::vector<engine::Ref<NotificationItem>> notificationItemsChild;

    void OnCreate() override;
};
