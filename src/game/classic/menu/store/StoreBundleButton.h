// The store's tiles, one for each bundle, and the rows that list what a bundle or a case holds.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/menu/ItemDisplay.h"
#include "game/classic/menu/store/StoreBundles.h"

class StoreBundleButton : public engine::Component {
public:
    engine::Ref<NotificationItem> notificationItem;
    engine::Ref<engine::ui::Text> nameText, priceText;
    engine::Ref<engine::ui::Image> background, buyItemIcon;
    ImageList colorImage;

    StoreBundles::BundleItem bundleItem;
    InventoryItem item, buyItem;  // the templates of its first item and of its first price
    int index = 0;                // among the tiles of all lists

    virtual void Init(StoreBundles::BundleItem bundle, int tileIndex);
    void UpdateInit() { Init(bundleItem, index); }
    void ButtonClick() const;
};

class StoreCarButtonItem : public StoreBundleButton {
public:
    engine::Ref<engine::ui::Text> classText, isHaveCount;
    engine::Ref<engine::Object> BuyObj, purchedObj;  // shown while none is owned, and once one is
    engine::Ref<engine::ui::Image> CarIcon;

    void Init(StoreBundles::BundleItem bundle, int tileIndex) override;
};

class StoreForYouItem : public StoreBundleButton {
public:
    engine::Ref<engine::ui::Text> timeText;

    void Init(StoreBundles::BundleItem bundle, int tileIndex) override;
};

class StoreContentRow : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> nameText;
    ImageList colorImage;

    InventoryItem item;
    int amount = 0, index = 0;

    // Previews and describes its item.
    void ButtonOnClick() const;

protected:
    void ShowItem(const std::string& itemType, int itemAmount, int rowIndex);
};

class StoreBundlePackItem : public StoreContentRow {
public:
    engine::Ref<engine::ui::Text> amountText;
    StoreBundles::StoreItem storeItem;

    void Init(const StoreBundles::StoreItem& shown, int rowIndex);
};

class CaseBundleItem : public StoreContentRow {
public:
    engine::Ref<engine::ui::Text> posibility;

    void Init(const CaseBundle::CaseItem& caseBundle, int rowIndex);
};
