// Shows a car's body parts. The car carries every variant as a child object, and one of each slot is switched on.
#pragma once

#include <unordered_map>

#include "engine/core/Component.h"
#include "game/services/item/CarTrait.h"

class CarPartApplier : public engine::Component {
public:
    using ModSlot = Talvoric::Service::Item::ModSlot;

    bool logMissingPaths = false;
    const CarTrait* _carTrait = nullptr;  // taken from the hub when unset

    bool IsBound() const { return _carTrait != nullptr; }
    // From now on it follows that service's changes to that car.
    void Bind(const CarTrait* carTrait, ICarPartEquipService* equipService, bool applyNow);

    // As saved, or else each slot's stock variant.
    void ApplyAll();
    void ApplySlot(const std::string& slotId) { PreviewSlot(slotId, {}); }
    // These two leave the save alone. A part that comes before the car is bound waits for it.
    void ApplyPart(const CarPartTrait* part);
    void PreviewSlot(const std::string& slotId, const std::string& variantId);

    const ModSlot* TryGetSlot(const std::string& slotId) const;

    void OnCreate() override;

private:
    void OnEquipChanged(const std::string& changedCarId);
    void ApplySlotInternal(const ModSlot& slot, const std::string& previewVariantId);
    std::string ChooseVariant(const ModSlot& slot, const std::string& previewVariantId) const;
    engine::Ref<engine::Object> FindCached(const std::string& path);
    void RefreshPaintTargets();
    void Warn(const std::string& problem) const;

    ICarPartEquipService* _equip = nullptr;
    std::unordered_map<std::string, engine::Ref<engine::Object>> _pathCache;  // by path in lower case
    const CarPartTrait* _pending = nullptr;
};
