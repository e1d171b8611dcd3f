// A delivery: load a curtain-side trailer with the forklift, couple it to the truck and park it at the destination.
#pragma once

#include "game/missions/cargo/GuidedTask.h"

namespace vehicle_physics {
class TrailerHitch;
}
class CarInteraction;
class ParkingTrigger;

class TruckTransfer : public GuidedTask {
public:
    using Cargos = std::vector<engine::Ref<engine::Object>>;

    engine::Ref<BaseInteractable> curtain;
    engine::Ref<CarInteraction> truckInteract;  // optional
    engine::Ref<engine::Object> targetTrailer;
    engine::Ref<vehicle_physics::TrailerHitch> hitchWrapper;
    engine::Ref<engine::Object> destinationArea;
    engine::Ref<ParkingTrigger> parkingTrigger1, parkingTrigger2;  // the trailer must be in both
    Cargos mission1Cargos, mission2Cargos, mission3Cargos;

    void TaskStart() override;

private:
    enum Phase { OpenCurtain, Load, CloseCurtain, GetIn, Couple, Deliver, Delivered };

    struct MarkedCargo {
        engine::Ref<engine::Object> cargo;
        Arrow arrow;
    };

    void AdvancePhase() override;
    void ReturnArrows() override;
    void EnterPhase0();
    void EnterPhase1();
    void EnterPhase2();
    void EnterPhase3();
    void EnterPhase4();
    void EnterPhase5();
    void EnterPhase6();
    void FollowLoading();
    bool IsParked() const;
    void ShowArrowsForList(const Cargos& cargos);
    void ClearCargoArrows();

    Arrow arrowCurtain, arrowTruck, arrowTrailer;
    std::vector<MarkedCargo> activeCargoArrows;
};
