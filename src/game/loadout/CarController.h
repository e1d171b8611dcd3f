// The hub at the root of every car: it has the appliers put the saved loadout on, at start and whenever a refresh is
// requested. A car that is only shown gets fixed default wheels instead.
#pragma once

#include "game/services/ServicesFwd.h"
#include "game/services/signal/SignalBus.h"
#include "game/services/signal/Signals.h"

class CarColorApplier;
class CarPartApplier;
class CarWheelTuningApplier;
class RimRuntimeApplier;
class WheelTextureRuntimeApplier;

class CarController : public engine::Component {
public:
    const CarTrait* carTrait = nullptr;
    engine::Ref<CarPartApplier> partApplier;
    engine::Ref<CarColorApplier> colorApplier;
    engine::Ref<WheelTextureRuntimeApplier> wheelTextureApplier;
    engine::Ref<CarWheelTuningApplier> carWheelTuningApplier;
    engine::Ref<RimRuntimeApplier> rimApplier;
    std::string defaultFrontRimId = "rim_default_front";
    std::string defaultRearRimId = "rim_default_rear";
    std::string defaultWheelTextureId = "wheeltex_default";

    // The appliers do this work; these change nothing.
    void SetPart() {}
    void SetColor() {}
    void SetVinils() {}
    void SetWheel() {}
    void SetPerformance() {}
    void SetRim(const RimTrait* itemTrait);

    void OnEnable() override;
    void OnStart() override { Init(); }
    void OnDisable() override;

private:
    void Init();
    void ApplyUnownedPreviewWheelAndRim(const IItemService* items);
    void OnCarRefreshRequested(const Talvoric::Service::Signal::CarRefreshRequestedSignal& signal);
    engine::Routine CoReapplyAll(float delay);

    std::string _carId;
    ISaveService* _saveService = nullptr;
    ISignalBus* _busService = nullptr;
    Talvoric::Service::Signal::SubscriptionToken _tokRefresh;
    engine::RoutineHandle _reapplyRoutine;
};

// Whether the save owns the car or drives it. False without a save.
bool IsOwnedOrActiveCar(const ISaveService* save, const std::string& carId);
