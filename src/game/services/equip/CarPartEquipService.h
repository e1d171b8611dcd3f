// Records which variant is fitted in each slot of each car. Ids ignore case, and blank ones change nothing.
#pragma once

#include "engine/core/Event.h"
#include "game/services/ServicesFwd.h"
#include "game/services/save/SaveData.h"

// The two slots that hold an axle's wheel texture in place of a body part.
inline const std::string WheelTexSlotFront = "__wheeltex:front";
inline const std::string WheelTexSlotRear = "__wheeltex:rear";

class ICarPartEquipService {
public:
    using Slots = std::vector<Talvoric::Service::Save::SlotEquippedPart>;

    virtual ~ICarPartEquipService() = default;

    // With the car's id, after the save was written.
    engine::Event<std::string> Changed;

    // Empty when the slot holds nothing.
    virtual std::string GetEquippedVariant(const std::string& carId, const std::string& slotId) const = 0;
    virtual bool IsEquipped(const std::string& carId, const std::string& slotId,
                            const std::string& variantId) const = 0;
    virtual void Equip(const std::string& carId, const std::string& slotId, const std::string& variantId) = 0;
    virtual void Unequip(const std::string& carId, const std::string& slotId) = 0;
    // The car's own list, which shows later changes.
    virtual const Slots& GetEquippedSlots(const std::string& carId) const = 0;

    std::string GetEquippedVariantId(const std::string& carId, const std::string& slotKey) const {
        return GetEquippedVariant(carId, slotKey);
    }
};

class CarPartEquipService final : public ICarPartEquipService {
public:
    explicit CarPartEquipService(ISaveService* save);

    std::string GetEquippedVariant(const std::string& carId, const std::string& slotId) const override;
    bool IsEquipped(const std::string& carId, const std::string& slotId, const std::string& variantId) const override;
    void Equip(const std::string& carId, const std::string& slotId, const std::string& variantId) override;
    void Unequip(const std::string& carId, const std::string& slotId) override;
    const Slots& GetEquippedSlots(const std::string& carId) const override;

private:
    void Commit(Talvoric::Service::Save::CarStateSave& car, const std::string& carId);

    ISaveService* _save;
};
