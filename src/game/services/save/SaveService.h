// Keeps the save tree in one JSON file per slot. File errors are logged and never reach the caller.
#pragma once

#include <list>

#include "game/services/save/ISaveService.h"

namespace Talvoric::Service::Save {

class SaveService : public ISaveService {
public:
    // Creates the save folder and loads the default slot.
    SaveService();

    SaveData& Data() override { return _trees.back(); }
    const std::string& ActiveSlot() const override { return _activeSlot; }
    bool IsDirty() const override { return _dirty; }

    void Load(const std::string& slot) override;
    void SaveNow() override;
    void MarkDirty() override;
    void HoldWrites() override { ++_holds; }
    void ReleaseWrites() override;
    bool WriteFailing() const override { return _writeFailing; }

    bool isUse(const std::string& id) const override;
    bool isInventory(const std::string& id) const override;
    void SetItemUse(const std::string& id) override;
    bool HasOwnedItem(const std::string& itemId, const std::string& ownerId) const override;
    void AddOwnedItem(const std::string& itemId, int quantity, const std::string& ownerId) override;
    // Also changes the flag of an item that is owned already.
    void AddOwnedItem(const std::string& itemId, int inventoryFlag, int quantity, const std::string& ownerId);

    void SetActiveVehicle(const std::string& vehicleId) override;
    std::string GetActiveVehicle() const override;

    std::vector<std::string> GetExistingSlots() const override;
    void DeleteSlot(const std::string& slot) override;

    CarPaintVehicleState* GetOrCreateCarPaintState(const std::string& carId) override;
    CarPaintVehicleState* TryGetCarPaintState(const std::string& carId) override;
    CarPaintChannelState* GetOrCreateCarPaintChannel(const std::string& carId, const std::string& paintType) override;
    CarPaintChannelState* TryGetCarPaintChannel(const std::string& carId, const std::string& paintType) override;
    void SaveCarPaintChannel(const std::string& carId, const std::string& paintType, const std::string& colorHtml,
                             int finishType, bool useSkin, const std::string& skinItemId,
                             const std::string& secondaryOptionId) override;

    std::vector<NamedOperation> Operations() override;
    // Writes at once, whatever is held: nothing will release it now.
    void Dispose() override;

private:
    bool TryReadTree(const std::string& path);
    void Write();
    // Makes a write that a scope holds back before anything replaces the tree it would write.
    void WriteHeld();
    const ItemState* GetItemState(const std::string& id) const;
    ItemState* GetItemState(const std::string& id);
    ItemState* GetOrCreateItemState(const std::string& id);
    // Cars are owned items like any other, so there is no list of vehicles to look in.
    bool HasVehicle(const std::string& /*vehicleId*/) const { return false; }

    // The last tree is the live one. Those that Load replaced stay, so a reference into one never dangles.
    std::list<SaveData> _trees{1};
    std::string _activeSlot = DefaultSlot;
    bool _dirty = false;
    bool _slotFileUnreadable = false;  // the slot's file must be moved aside before anything takes its place
    int _holds = 0;                    // scopes open
    bool _writeHeld = false;           // asked for while a scope was open
    bool _writeFailing = false;        // since the last write that succeeded
};

}  // namespace Talvoric::Service::Save
