// The scene's inventory: loaded at creation, changed in memory, and stored on losing focus, quitting and leaving.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/inventory/Inventory.h"

class AllCarData;
class InventorySetting;

class InventoryManager : public engine::Component {
public:
    static constexpr std::string_view StarterCarType = "pipit";

    using InventoryChange = engine::Event<Inventory&>;
    // The item, the amount, and whether to tell the player.
    using InventoryAddItem = engine::Event<const InventoryItem&, int, bool>;

    static inline engine::Ref<InventoryManager> Instance;
    static inline InventoryChange OnInventoryChange;
    static inline InventoryAddItem OnInventoryAddItem;
    // The current car has been sold; the car loader answers by loading the owned car with this id into the garage.
    static inline engine::Event<const std::string&> OnCurrentCarSold;

    ::InventorySetting* InventorySetting = nullptr;
    AllCarData* allCarData = nullptr;
    Inventory inventory;
    ::InventoryData InventoryData;  // as last loaded

    // Nothing happens for an unknown type or an amount below 1.
    void AddItem(std::string itemType, int amount, bool pushEvent);
    // From the last entry backwards, as far as there are any.
    void RemoveItem(std::string itemType, int amount);
    bool IsHas(std::string_view itemType, int amount) const { return GetAmount(itemType) >= amount; }
    int GetAmount(std::string_view itemType) const;
    // Sells one unit of the entry at this index of inventory.items.
    void SellItem(int index);
    std::vector<InventoryCarList> GetCarList() const;
    void OnInventoryChangeTrigger() { OnInventoryChange.Raise(inventory); }

    void LoadInventoryData();
    void SaveInventoryToData() const;

    void OnCreate() override;
    void OnDestroy() override { SaveInventoryToData(); }
    void OnAppQuit() override { SaveInventoryToData(); }
    void OnAppFocus(bool focused) override;

private:
    void Stack(const InventoryItem& item, int amount);

    bool loaded = false;
};
