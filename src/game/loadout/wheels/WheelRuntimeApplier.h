// Dresses a car with whole wheel objects, when the save names one for the active vehicle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/loadout/wheels/WheelSave.h"

class WheelRuntimeApplier : public engine::Component {
public:
    static inline const std::string& WheelSlotId = WheelEquipSave::SlotWheel;

    // The parents of the wheels; one that is unset is skipped.
    engine::Ref<engine::Object> frontLeft, frontRight, rearLeft, rearRight;

    // The active vehicle's wheel, whichever car this sits on.
    void ApplyFromSave();
    void ApplyWheelId(const std::string& wheelId);
    void ApplyPrefab(const engine::Template& prefab);
    void Clear();

    void OnCreate() override;
    void OnStart() override { ApplyFromSave(); }

private:
    std::vector<engine::Ref<engine::Object>> _wheels;
    ISaveService* _save = nullptr;
    ICarPartEquipService* _equip = nullptr;
    IItemService* _items = nullptr;
};
