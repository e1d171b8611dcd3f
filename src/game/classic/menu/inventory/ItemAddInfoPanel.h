// The popup that lists what the player has just received. Additions a few frames apart share one showing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/classic/menu/ItemDisplay.h"

// One row.
class ItemInfoPanelItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> itemName, amount;
    const InventorySetting* setting = nullptr;
    engine::Ref<engine::ui::Image> icon;
    ImageList cloredicon;

    void Init(const InventoryItem& item, int Amount) const;
};

class ItemAddInfoPanel : public engine::Component {
public:
    engine::Ref<PanelOpen> thisPanel;
    engine::Template itemInfoPanelItem;
    engine::Ref<engine::Object> content;
    bool isGame = false;  // it pauses the game while it is open
    // Both unused.
    engine::Ref<engine::Object> useButton;
    engine::Ref<PanelOpen> taskPanel;

    void ComfirmButton();

    void OnCreate() override;

private:
    void OnAddItem(const InventoryItem& item, int added, bool pushNotification);
    engine::Routine ShowWhenCollected();

    std::vector<InventoryItem> items;
    std::vector<int> amount;
    int waitFrameIndex = 0;
    bool itemsWaits = false, pausedGame = false;
};
