/*
 * Polls the hitch each frame and acts on changes. A change of coupling raises the event and
 * retunes the downshift; while uncoupled, a trailer's arrival in reach starts a short press of the
 * coupling input.
 */
#include "game/missions/cargo/OtoAttachTrailer.h"

#include "engine/core/Lists.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "packages/vehicle_physics/TrailerHitch.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using vehicle_physics::TrailerHitch;

void OtoAttachTrailer::OnCreate() {
    if (!hitchWrapper) hitchWrapper = Get<TrailerHitch>();
    if (!vc) vc = Get<vehicle_physics::VehicleController>();
    if (!cpm) cpm = Get<CarProfileManager>();
}

bool OtoAttachTrailer::IsAnyTrailerAttached() const {
    if (!vc) return false;
    const auto hitches = vc->GetAllInChildren<TrailerHitch>();
    return FindIf(hitches, [](const auto& hitch) { return hitch->IsAttached(); }) != nullptr;
}

void OtoAttachTrailer::OnUpdate() {
    const bool attached = hitchWrapper->IsAttached();
    if (std::exchange(wasAttached, attached) != attached) {
        OnTrailerAttachedEvent.Raise(attached);
        UpdateShiftDownTarget(attached);
    }
    if (attached) return;
    const bool inReach = hitchWrapper->IsTrailerInReach();
    // hasAutoAttached is not touched while coupled, so a true value survives the uncoupling: the
    // trailer just released is not taken back until it has left reach and come again.
    const bool hasJustCome = !std::exchange(hasAutoAttached, inReach) && inReach;
    if (hasJustCome && !IsAnyTrailerAttached()) Start(PulseInput());
}

Routine OtoAttachTrailer::PulseInput() {
    vc->input.trailerAttachDetach = true;
    // Held across two physics steps rather than for one frame, as several frames can pass between
    // steps.
    co_await NextPhysicsStep();
    co_await NextPhysicsStep();
    vc->input.trailerAttachDetach = false;
}

void OtoAttachTrailer::UpdateShiftDownTarget(bool isAttached) const {
    constexpr float HeavyTrailer = 50000;  // kg
    const auto trailer = hitchWrapper->Trailer();
    // With the default targets, 50000 kg gets 1500 rpm and starting gear 1, while 49999 kg gets
    // 1200 and gear 2. A trailer without a body counts as light.
    const bool isHeavy = trailer && trailer->body && trailer->body->Mass() >= HeavyTrailer;
    const auto [rpm, startingGear] = !isAttached ? std::pair{shiftDownTarget1, 3}
                                     : isHeavy   ? std::pair{shiftDownTarget3, 1}
                                                 : std::pair{shiftDownTarget2, 2};
    if (cpm) cpm->currentCarProfile.shiftDownRPM = rpm;
    if (!vc) return;
    vc->gearbox.downshiftRpm = rpm;
    vc->gearbox.startingGear = startingGear;
}
