// Hands a car's saved wheel tuning to the wheels of each axle, and lets the garage change single values.
#pragma once

#include "engine/core/Component.h"
#include "game/loadout/wheels/WheelTuningSave.h"

class WheelApplier;

class CarWheelTuningApplier : public engine::Component {
public:
    using Tuning = WheelTuningSave::Tuning;

    std::string carId;  // when empty, it becomes that of the car previewed last
    std::vector<engine::Ref<WheelApplier>> frontWheels;
    std::vector<engine::Ref<WheelApplier>> rearWheels;
    bool waitExtraFrame = true;

    ISaveService* SaveService() const { return _save; }

    void Init() { Start(InitialApply()); }
    void ApplyFromSave();
    // Ends every apply that is waiting, and applies the save a frame later.
    void RefreshNow();
    void RebindAllMeshes();
    void DebugWheelListsContext() const;

    void ApplyAxle(WheelAxle axle, const Tuning& tuning);
    void ApplyFront(const Tuning& tuning) { ApplyAxle(WheelAxle::Front, tuning); }
    void ApplyRear(const Tuning& tuning) { ApplyAxle(WheelAxle::Rear, tuning); }

    // Without `save` these are previews, which the next apply from the save undoes.
    void SetValue(WheelAxle axle, WheelTuningSave::Value which, float value01, bool save);
    void SetSize(WheelAxle axle, float value01, bool save) { SetValue(axle, &Tuning::size01, value01, save); }
    void SetWidth(WheelAxle axle, float value01, bool save) { SetValue(axle, &Tuning::width01, value01, save); }
    void SetThird(WheelAxle axle, float value01, bool save) { SetValue(axle, &Tuning::third01, value01, save); }
    void SetCamber(WheelAxle axle, float value01, bool save) { SetValue(axle, &Tuning::camber01, value01, save); }
    void SetOffset(WheelAxle axle, float value01, bool save) { SetValue(axle, &Tuning::offset01, value01, save); }

    Tuning Saved(WheelAxle axle) const { return WheelTuningSave::Read(_save, carId, axle); }
    float GetSize01(WheelAxle axle) const { return Saved(axle).size01; }
    float GetWidth01(WheelAxle axle) const { return Saved(axle).width01; }
    float GetThird01(WheelAxle axle) const { return Saved(axle).third01; }
    float GetCamber01(WheelAxle axle) const { return Saved(axle).camber01; }
    float GetOffset01(WheelAxle axle) const { return Saved(axle).offset01; }

    void OnCreate() override;
    void OnEnable() override { Init(); }

private:
    engine::Routine InitialApply();
    engine::Routine RefreshAfterFrame();

    ISaveService* _save = nullptr;
};
