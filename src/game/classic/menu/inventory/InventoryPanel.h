// The grid of everything that the player owns, filtered by category and rarity.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/classic/core/inventory/InventorySetting.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

namespace engine::ui {
class GridLayout;
}
class CarCustomizeSetting;
class InventoryUIItem;

class InventoryPanel : public engine::Component {
public:
    std::vector<engine::Ref<SelectedHelper>> leftPanelSelected, carTypeSelected;  // categories and rarities
    const InventorySetting* inventorySetting = nullptr;
    const CarCustomizeSetting* carCustomizeSetting = nullptr;  // tells which parts each car has
    engine::Template InventoryObj;
    engine::Ref<engine::Object> inventoryContent;
    engine::Ref<NotificationItem> notificationItem;
    std::string baseNotificationId;  // by default the id of the template's badge

    // One for each position of the inventory; those past its end are hidden and kept.
    std::vector<engine::Ref<InventoryUIItem>> inventoryButton;
    InventoryItem::ItemCatagory currentCatagory{};
    InventoryItem::ItemRarity currentRarity{};
    int currentLeftSelector = 0, currentTopSelector = 0;

    void SetLeftSelector(int Index);
    void SetCarTypeSelector(int Index);
    void SetRarityAndCatagory(int IndexRarity, int IndexCatagory);
    void SetRarity(int Index) { SetRarityAndCatagory(Index, static_cast<int>(currentCatagory)); }
    void SetCatagory(int Index);
    // Hides every entry's actions.
    void BackButtonClick() const;

    void OnCreate() override;
    void OnStart() override { BuildEntries(); }

private:
    void BuildEntries();
    void OnInventoryChange();
    void OnPanelStatusChanged(bool open);
};

// Gives a grid three columns of cells that are half as high as wide.
class InventorySizeGrid : public engine::Component {
public:
    engine::Ref<engine::ui::GridLayout> grid;
    engine::Ref<engine::ui::RectTransform> rectTransform;

    void SetSize() const;

    void OnCreate() override;
    void OnStart() override { SetSize(); }
};
