/*
 * Passes counts up a tree of badges. Setting a badge's count reports it to its parent, which lists
 * the child once, sums its children and sets its own count in the same way, up to the root. The
 * parent links must therefore never form a loop, or the calls would not end.
 */
#include "game/classic/core/notifications/NotificationItem.h"

#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

void NotificationItem::SetNotification(int count1) {
    count = count1;
    notificationPoint->alpha = count > 0 ? 1 : 0;
    notificationText->SetText(std::to_string(std::max(count, 0)));
    if (parentNotificationItem) parentNotificationItem->AddNotificationParent(*this);
}

void NotificationItem::ClickNatification() {
    if (isUpdateNotification) Prefs::SetInt(SeenKey(), 1);
    SetNotification(0);
}

void NotificationItem::AddNotificationParent(NotificationItem& child) {
    AddOnce(childNotificationItems, &child);
    ShowSum();
}

void NotificationItem::RemoveChild(NotificationItem& child) {
    std::erase(childNotificationItems, &child);
    ShowSum();
}

void NotificationItem::ShowSum() {
    // Summed afresh, so repeated reports do not add up: children with 2 and 3 give 5, and once the
    // first reports 0 the parent shows 3.
    int sum = 0;
    for (const auto& child : childNotificationItems) sum += child ? child->count : 0;
    SetNotification(sum);
}

void NotificationItem::GenerateID() {
    id = NewGuid();
}

void NotificationItem::ShowUnseen() {
    if (isUpdateNotification) SetNotification(Prefs::GetInt(SeenKey()) == 0 ? 1 : 0);
}

void NotificationItem::OnDestroy() {
    if (parentNotificationItem) parentNotificationItem->RemoveChild(*this);
}

void NotifacationRefferance::OnCreate() {
    // This only sets the link; the parent lists a child when that child next sets its count.
    for (const auto& child : notificationItemsChild) child->parentNotificationItem = notificationItemParent;
}
