// Puts rims on a car's wheels, the front pair and the rear pair apart. Nothing here chooses or saves a rim.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/services/ServicesFwd.h"

class WheelApplier;

class RimRuntimeApplier : public engine::Component {
public:
    engine::Ref<WheelApplier> frontLeft, frontRight, rearLeft, rearRight;
    bool log = false;
    const CarTrait* _carTrait = nullptr;

    // Only for a car that the player owns, and only rims that the car owns.
    void ApplyFromSave();

    // An axle whose id is blank or unknown keeps what it shows.
    void ApplyRimIds(const std::string& frontRimId, const std::string& rearRimId);
    void ApplyRimIdAll(const std::string& rimId) { ApplyPrefabAll(TryGetRimPrefab(rimId)); }
    void ApplyRimIdFront(const std::string& rimId) { ApplyPrefabFront(TryGetRimPrefab(rimId)); }
    void ApplyRimIdRear(const std::string& rimId) { ApplyPrefabRear(TryGetRimPrefab(rimId)); }
    // Empty when there is none.
    engine::Template TryGetRimPrefab(const std::string& rimId) const;

    // Tuning and paint catch up with the new rims over the next two frames.
    void ApplyPrefabAll(const engine::Template& prefab) { Fit(prefab, true, true); }
    void ApplyPrefabFront(const engine::Template& prefab) { Fit(prefab, true, false); }
    void ApplyPrefabRear(const engine::Template& prefab) { Fit(prefab, false, true); }
    // They remove only the rims that this applier put on.
    void ClearFront();
    void ClearRear();

    void OnCreate() override;
    void OnEnable() override { Start(InitialApply()); }

private:
    void Fit(const engine::Template& prefab, bool front, bool rear);
    engine::Routine InitialApply();
    engine::Routine CoRebindAndReapplyTuning();

    std::vector<engine::Ref<engine::Object>> _frontRims, _rearRims;
    ISaveService* _save = nullptr;
    IItemService* _items = nullptr;
};
