// Records which upgrade is installed in each performance category of each car. Here ids are compared exactly.
#pragma once

#include "engine/core/Event.h"
#include "game/services/ServicesFwd.h"
#include "game/services/item/ItemKinds.h"
#include "game/services/save/SaveData.h"

class ICarPerformanceEquipService {
public:
    virtual ~ICarPerformanceEquipService() = default;

    // With the car's id, after the save was written.
    engine::Event<std::string> Changed;

    // Empty when nothing is installed.
    virtual std::string GetEquippedUpgrade(const std::string& carId, PerformanceCategory category) = 0;
    virtual bool IsEquipped(const std::string& carId, PerformanceCategory category, const std::string& upgradeId) = 0;
    virtual void Equip(const std::string& carId, PerformanceCategory category, const std::string& upgradeId) = 0;
    virtual void Unequip(const std::string& carId, PerformanceCategory category) = 0;
};

class CarPerformanceEquipService final : public ICarPerformanceEquipService {
public:
    // Takes the save service from the locator.
    CarPerformanceEquipService();

    std::string GetEquippedUpgrade(const std::string& carId, PerformanceCategory category) override;
    bool IsEquipped(const std::string& carId, PerformanceCategory category, const std::string& upgradeId) override;
    void Equip(const std::string& carId, PerformanceCategory category, const std::string& upgradeId) override;
    void Unequip(const std::string& carId, PerformanceCategory category) override;

private:
    using Entry = Talvoric::Service::Save::CategoryEquippedUpgrade;

    std::vector<Entry>& CategoriesOf(const std::string& carId);
    Entry* FindEntry(const std::string& carId, PerformanceCategory category);

    ISaveService* _save;
};
