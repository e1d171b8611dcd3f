// Owns the save tree of the active slot and keeps its file up to date.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "game/services/ServiceLocator.h"
#include "game/services/save/SaveData.h"

namespace Talvoric::Service::Save {

struct NamedOperation;

inline const std::string DefaultSlot = "default";

class ISaveService : public IDisposable, public engine::Tracked {
public:
    // The live tree. Load replaces it, so ask again for it instead of keeping a branch.
    virtual SaveData& Data() = 0;
    virtual const std::string& ActiveSlot() const = 0;
    virtual bool IsDirty() const = 0;

    virtual void Load(const std::string& slot) = 0;
    // Writes the file at once, unless a SaveScope is open: then the last scope to end writes it.
    virtual void SaveNow() = 0;
    // Call after changing the tree; it writes the file as SaveNow does.
    virtual void MarkDirty() = 0;
    // Use a SaveScope rather than these.
    virtual void HoldWrites() = 0;
    virtual void ReleaseWrites() = 0;
    // A write has failed and none has succeeded since: the player's progress is not being kept.
    virtual bool WriteFailing() const = 0;

    // Owned items. Ids ignore case; there is one owner, so `ownerId` is never looked at.
    virtual bool isUse(const std::string& id) const = 0;
    // True for an item whose `inventory` is 0: a prize that waits in the inventory screen.
    virtual bool isInventory(const std::string& id) const = 0;
    virtual void SetItemUse(const std::string& id) = 0;
    virtual bool HasOwnedItem(const std::string& itemId, const std::string& ownerId) const = 0;
    virtual void AddOwnedItem(const std::string& itemId, int quantity, const std::string& ownerId) = 0;

    // Changing the active vehicle also gives it its starter loadout.
    virtual void SetActiveVehicle(const std::string& vehicleId) = 0;
    virtual std::string GetActiveVehicle() const = 0;

    virtual std::vector<std::string> GetExistingSlots() const = 0;
    virtual void DeleteSlot(const std::string& slot) = 0;

    // Paint records; null for a blank id, and from the Try forms when there is no such record.
    virtual CarPaintVehicleState* GetOrCreateCarPaintState(const std::string& carId) = 0;
    virtual CarPaintVehicleState* TryGetCarPaintState(const std::string& carId) = 0;
    virtual CarPaintChannelState* GetOrCreateCarPaintChannel(const std::string& carId,
                                                             const std::string& paintType) = 0;
    virtual CarPaintChannelState* TryGetCarPaintChannel(const std::string& carId, const std::string& paintType) = 0;
    virtual void SaveCarPaintChannel(const std::string& carId, const std::string& paintType,
                                     const std::string& colorHtml, int finishType, bool useSkin,
                                     const std::string& skinItemId, const std::string& secondaryOptionId) = 0;

    // These change nothing: money lives in the economy, cars are owned items, paint is kept per channel.
    virtual void SetStartReward() {}
    virtual void SetPlayerName(const std::string& /*name*/) {}
    virtual void AddCurrency(int /*amount*/) {}
    virtual bool TrySpendCurrency(int /*amount*/) { return true; }
    virtual void AddOwnedVehicle(const std::string& /*vehicleId*/, const std::string& /*garageId*/) {}
    virtual bool TrySellVehicle(const std::string& /*vehicleId*/, int /*sellPrice*/) { return true; }
    virtual std::vector<std::string> HasAddedVehicle() { return {}; }
    virtual void ApplyPaint(const std::string& /*vehicleId*/, const std::string& /*paintId*/) {}
    virtual void SetLastWorldPose(engine::Vec3 /*position*/, engine::Quat /*rotation*/) {}
    virtual void SetActiveWheelTextureBoth(const std::string& /*ownerId*/, const std::string& /*textureId*/) {}

    // The public operations by name, through which the purchase handlers grant items.
    virtual std::vector<NamedOperation> Operations();
};

// One player action, one write: while a scope is open the writes that are asked for are held back, and the last scope
// to end makes them as one, also when it ends by an exception. What is published meanwhile is published as before.
class [[nodiscard]] SaveScope {
public:
    explicit SaveScope(ISaveService* save);
    SaveScope(SaveScope&& other) noexcept : _save(std::move(other._save)) {}
    SaveScope& operator=(SaveScope&& other) noexcept;
    ~SaveScope() { Close(); }

    // Ends it early. Harmless when it has ended.
    void Close() noexcept;

private:
    engine::Ref<ISaveService> _save;
};

// For an action whose consequences reach the save later in the same frame, such as a car that is set up once it stands
// on the floor: its writes are held on until the frame has been drawn.
void HoldWritesToEndOfFrame(ISaveService* save);

}  // namespace Talvoric::Service::Save
