// Builds a classic car's profile from its upgrades and tuning, writes it into the vehicle, and runs its engine sound.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/vehicle/VehicleFwd.h"
#include "game/vehicle/handling/UpgradeDataScript.h"
#include "game/vehicle/loading/CarLoadType.h"
#include "game/vehicle/records/CarUpgradeData.h"

namespace engine_sound {
class EngineSound;
}

// Records are stored under the current car's id, whichever car this is.
class CarProfileManager : public engine::Component {
public:
    // Each is followed by the car's id.
    static inline const std::string UpgradesKey = "CarUpgradeData", OwnedTiersKey = "CarUpgradeHasData",
                                    TuneKey = "CarTuneData";

    engine::Ref<vehicle_physics::VehicleController> vc;
    engine::Ref<engine::Rigidbody> rigi;
    const UpgradeDataScript* upgradeDataScript = nullptr;
    CarPhysicsProfile currentCarProfile;  // in force: the default and the saved tiers
    const CarPhysicsProfile* currentCarProfileDefault = nullptr;
    CarPhysicsProfile currentUpgradeProfile;  // the last preview
    CarUpgradeData currentUpgradeData, savedUpgradeData;
    CarTuneData currentTuneData, savedTuneData;
    std::vector<engine::Ref<vehicle_physics::Wheel>> wheelColliders;
    engine::Ref<engine_sound::EngineSound> currentEngineSound;
    CarUpgradeData::CarUpgradeHasData hasData;
    engine::Template engineSound, mufflerCrackle, superCharger, turboCharger;

    float rpm = 0;  // as shown and heard
    float smoothClutch = 0, Enginerpm = 0, Transmissionrpm = 0;
    float skidVolumeMultiplier = 0.1f;
    float lastScaledSkidVolume = -1;

    void Init(CarLoadType carLoadType, const CarUpgradeData& carUpgradeData);

    // Neither reaches the vehicle.
    const CarPhysicsProfile& LoadUpgradedProfile();
    const CarPhysicsProfile& LoadCurrentUpgradedProfile(EngineUpgradeType type, int index);

    bool IsHas(EngineUpgradeType type, int index) const;
    bool IsUsed(EngineUpgradeType type, int index) const;
    // Buys or installs a tier. The vehicle takes it at the next ChangeCarProfile.
    void SaveUpgradeData(EngineUpgradeType type, int index);
    void SaveTuneData();
    // Drops what was not saved.
    void SetDefault();
    void ChangeCarProfile(const CarPhysicsProfile& carProfile);

    float FrontWheelSize() const { return currentTuneData.frontWheelSize; }
    float BackWheelSize() const { return currentTuneData.backWheelSize; }
    float FrontWheelHeight() const { return currentTuneData.frontHeight; }
    float BackWheelHeight() const { return currentTuneData.backHeight; }
    void SetFrontWheelSize(float millimetres) { Tune(currentTuneData.frontWheelSize, millimetres); }
    void SetBackWheelSize(float millimetres) { Tune(currentTuneData.backWheelSize, millimetres); }
    void SetFrontWheelHeight(float metres) { Tune(currentTuneData.frontHeight, metres); }
    void SetBackWheelHeight(float metres) { Tune(currentTuneData.backHeight, metres); }

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void Tune(float& setting, float value);
    CarPhysicsProfile ProfileWith(const CarUpgradeData& tiers) const;
    void WriteWheels(const CarPhysicsProfile& profile) const;
    void SetNewEngineSound(const CarPhysicsProfile& profile);
    void UpdateEngineSound() const;
    void RouteSounds() const;
};
