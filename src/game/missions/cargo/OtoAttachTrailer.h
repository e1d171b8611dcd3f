// Couples a trailer that comes within the truck's reach, announces each change, and suits the gearbox to the load.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

namespace vehicle_physics {
class TrailerHitch;
}
class CarProfileManager;

class OtoAttachTrailer : public engine::Component {
public:
    // Those left unset are taken from its object.
    engine::Ref<vehicle_physics::TrailerHitch> hitchWrapper;
    engine::Ref<vehicle_physics::VehicleController> vc;
    engine::Ref<CarProfileManager> cpm;
    // The rpm of a downshift: without a trailer, with a light one and with a heavy one.
    float shiftDownTarget1 = 1000, shiftDownTarget2 = 1200, shiftDownTarget3 = 1500;

    engine::Event<bool> OnTrailerAttachedEvent;

    bool IsAnyTrailerAttached() const;
    void UpdateShiftDownTarget(bool isAttached) const;
    void TrailerAttach() const {}
    void TrailerDeAttach() const {}

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Routine PulseInput();

    bool wasAttached = false;
    bool hasAutoAttached = false;  // tried, for the trailer now in reach
};
