// Names the item that the store is showing.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/widgets/WidgetsFwd.h"
#include "game/classic/menu/store/StoreBundles.h"

class LeftStorePanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> markText, modelText, tierText;
    engine::Ref<engine::Object> tierAndHourse;
    engine::Ref<engine::Object> limitedObj;  // optional, and only ever hidden
    engine::Ref<PanelOpen> panelOpen;        // the one on this object
    engine::Ref<engine::ui::Image> picture;  // stands in for an item that the showcase has no model of
    // All three unused.
    engine::Ref<engine::ui::Text> limitedTimeText, hpText;
    InventoryItem item;

    void ShowItem(const InventoryItem& shown, int amount) const;
    // Only opens the panel.
    void ShowBunle(const StoreBundles::BundleItem& bundleItem) const;

    void OnCreate() override;
};
