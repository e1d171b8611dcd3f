// Hands a car's installed upgrades to whatever on the car can take them.
#pragma once

#include "engine/core/Component.h"
#include "game/services/ServicesFwd.h"

class ICarPerformanceReceiver {
public:
    virtual ~ICarPerformanceReceiver() = default;
    virtual void ApplyPerformanceUpgrade(const CarPerformanceUpgradeTrait& upgrade) = 0;
};

class CarPerformanceRuntimeApplier : public engine::Component {
public:
    const CarTrait* carTrait = nullptr;
    std::string carIdOverride;

    // Only what the save owns is applied, and only to a car that it owns.
    void ApplyAll(const engine::Ref<engine::Object>& carInstance);

    void OnCreate() override;

private:
    bool IsOwned(const std::string& itemId) const;

    IItemService* _items = nullptr;
    ICarPerformanceEquipService* _equip = nullptr;
    ISaveService* _save = nullptr;
};

// Does nothing: WheelApplier gives the wheels their camber.
class ApplyPhysicsCamberFromSave : public engine::Component {};
