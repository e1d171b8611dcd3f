// One entry of the inventory panel, with its three actions.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/inventory/Inventory.h"
#include "game/classic/menu/ItemDisplay.h"
#include "game/classic/menu/PartCard.h"
#include "game/vehicle/records/AllCarData.h"

// Filled by InventoryPanel, which reuses the tile for other items; Init has to run before the
// actions are used.
class InventoryUIItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> nameText, amount, carText;
    engine::Ref<LocalizationHelper> locHelper;  // of the name
    engine::Ref<engine::ui::Image> icon;
    ImageList colorImages;
    engine::Ref<engine::Object> carTierObj, activeIndicator, buttons;
    engine::Ref<NotificationItem> notificationItem;

    // A copy, so the tile does not point into the inventory's list.
    Inventory::Item item;
    // The item's position in the inventory at the last Init; Sell hands it to SellItem.
    int inventoryIndex = 0;
    // Not owned, and null until the first Init.
    const InventorySetting* inventorySetting = nullptr;

    void Init(const Inventory::Item& itemType, int index, const InventorySetting& setting);
    void ButtonClick() const;
    void CloseButtons() const { buttons->SetActive(false); }
    void Use() const;
    void Show() const;
    void Sell() const;

private:
    void UseCurrency(int logged) const;
    void UseAxlePart(CustomizePartType partType) const;
    void UseCarPart() const;
    // carId is taken by value, because UseCarPart passes an id that lives in the inventory's own
    // list.
    void Fit(const PartCard& card, std::string carId, const AllCarData::CarData& car) const;
};
