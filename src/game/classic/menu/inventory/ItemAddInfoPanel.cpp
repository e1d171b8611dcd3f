/*
 * Gathers the items that OnInventoryAddItem reports into two parallel lists, then rebuilds the
 * panel's rows from them and opens it. While itemsWaits is set, one ShowWhenCollected routine
 * serves the whole batch. pausedGame records that this panel holds a pause, which ComfirmButton
 * gives back.
 */
#include "game/classic/menu/inventory/ItemAddInfoPanel.h"

#include "engine/core/Lists.h"
#include "engine/ui/Text.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/missions/GameManger.h"

using namespace engine;

void ItemInfoPanelItem::Init(const InventoryItem& item, int Amount) const {
    itemName->SetText(item.itemName);
    ShowAmount(*amount, Amount);
    ShowIcon(*icon, item);
    ShowRarity(cloredicon, *setting, item);
}

void ItemAddInfoPanel::OnCreate() {
    InventoryManager::OnInventoryAddItem.Subscribe(this, &ItemAddInfoPanel::OnAddItem);
}

void ItemAddInfoPanel::OnAddItem(const InventoryItem& item, int added, bool pushNotification) {
    constexpr int FirstWait = 2;  // frames
    if (!pushNotification) return;
    if (std::exchange(itemsWaits, true)) {
        ++waitFrameIndex;
    } else {
        items.clear();
        amount.clear();
        waitFrameIndex = FirstWait;
        Start(ShowWhenCollected());
    }
    // The routine waits for a frame end before it reads the lists, so the batch's first item is in
    // them by then.
    items.push_back(item);
    amount.push_back(added);
}

Routine ItemAddInfoPanel::ShowWhenCollected() {
    // From 2 this waits for three frame ends, and each further addition to the batch makes it one
    // more.
    do {
        co_await EndOfFrame();
    } while (--waitFrameIndex >= 0);
    itemsWaits = false;

    content->DestroyChildren();
    for (int i = 0; i < Count(items); ++i) {
        Instantiate(itemInfoPanelItem, *content).Get<ItemInfoPanelItem>()->Init(items[i], amount[i]);
    }
    // A second batch may arrive while the panel is open; the exchange keeps it from pausing again.
    if (isGame && GameManger::Instance && !std::exchange(pausedGame, true)) GameManger::Instance->GamePause(true);
    thisPanel->SetActive(true);
}

void ItemAddInfoPanel::ComfirmButton() {
    thisPanel->SetActive(false);
    if (std::exchange(pausedGame, false)) GameManger::PauseIfPresent(false);
}
