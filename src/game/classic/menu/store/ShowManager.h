// Shows one item in the showcase: a catalogue car, a part on a car, or a pile of money or coins.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/inventory/InventoryItem.h"

// A car on show takes the place of the player's own, which the caller must bring back.
class ShowManager : public engine::Component {
public:
    static inline engine::Ref<ShowManager> Instance;

    // From small to large.
    engine::Ref<engine::Object> coin1, coin2, coin3, coin4, coin5;
    engine::Ref<engine::Object> kacoin1, kacoin2, kacoin3, kacoin4, kacoin5;

    InventoryItem currentItem;  // the empty one counts as a car
    bool Show = false;

    void ShowItem(const InventoryItem& item, int amount);
    void DestroyShowItem();
    // Each leaves only this one of its five piles visible.
    void ShowCoin(const engine::Ref<engine::Object>& coin) const;
    void ShowKaCoin(const engine::Ref<engine::Object>& coin) const;

    void OnCreate() override;

private:
    void DropLatePreview() const;
    void ShowPile(const std::string& itemType, int amount) const;
};
