// Moves the player between driving and walking.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

class MachineController;

// Which controls a vehicle gets: a car's or a machine's.
enum class CarUIType { Car, Vehicle };

class GameModeManager : public engine::Component {
public:
    static inline engine::Ref<GameModeManager> Instance;

    engine::Ref<engine::Object> fpsControllerObj;
    engine::Vec3 exitOffset{-2.5f, 0, 0};    // m, in the vehicle's axes
    engine::Ref<engine::Object> currentCar;  // also after getting out of it
    engine::Ref<vehicle_physics::VehicleController> currentCarVC;
    engine::Ref<MachineController> currentCarMC;

    bool IsInFPSMode() const { return walking; }
    const engine::Ref<engine::Object>& CurrentCar() const { return currentCar; }

    void EnterVehicle(engine::Object& car, CarUIType uiType);
    // Refuses, with a toast, while the vehicle moves or the place beside it is taken.
    void ExitVehicle();

    void OnCreate() override;

private:
    void TakeCar(engine::Object& car);
    void SwitchVehicle(bool on) const;
    void SwitchWalker(bool on) const;
    bool IsBlocked(engine::Vec3 exitPoint) const;

    bool walking = false;
};
