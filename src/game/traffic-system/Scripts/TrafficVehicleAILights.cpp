// What a vehicle shows and sounds: lamps, signals, alerts and paint.
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/traffic-system/Scripts/TrafficAudioController.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"
#include "game/universal/Utils.h"
#include "packages/spline/Follower.h"
#include "packages/spline/Spline.h"

using namespace engine;

namespace Dorvu {
namespace {

// Most ticks find the lamps as they should be.
void Switch(const AILights::Lamps& lamps, bool on) {
    for (const auto& lamp : lamps) {
        if (lamp->IsEnabled() != on) lamp->SetEnabled(on);
    }
}

// Each lamp flips its own state, so a group blinks together only if its lamps start out alike.
void Toggle(const AILights::Lamps& lamps) {
    for (const auto& lamp : lamps) lamp->SetEnabled(!lamp->IsEnabled());
}

// The first lamp stands for its whole group. The trailer's lamps are set to that state instead of
// being flipped, so they cannot fall out of step.
void CopyToTrailer(const TrafficVehicleAI& vehicle, AILights::Lamps AILights::*kind) {
    const AILights::Lamps& own = vehicle.aiLights.*kind;
    if (vehicle.trailer && !own.empty()) Switch(vehicle.trailer->aiLights.*kind, own[0]->IsEnabled());
}

// Counts one tick, and starts again when the interval has passed.
bool Elapsed(float& timer, float interval) {
    // Call it at most once per tick for each timer. Callers test their own flag first, so the
    // timer stands still while that flag is off.
    timer += TrafficVehicleAI::UPDATE_SPEED;
    if (timer < interval) return false;
    timer = 0;
    return true;
}

}  // namespace

void TrafficVehicleAI::UpdateLights() {
    // While the lamps flash, or after a crash, Flashing and Hazard do the switching, and this must
    // not interfere.
    if (aiState.crashed || flashing || !object().IsActive()) return;
    const bool night = Manager().enableNightMode && !aiLights.disallowNightLights;
    // Nothing else switches its night lamps, so they need looking at only when the night comes or goes.
    if (nightLightsShown != night) {
        Switch(aiLights.nightLights, night);
        nightLightsShown = night;
    }
    // A trailer can be exchanged during the night, so its lamps are checked each time and not
    // through nightLightsShown.
    if (trailer) Switch(trailer->aiLights.nightLights, night);
    if (aiConfig.isStatic) return;

    // A new sample is taken only after Braking has used up the last one, so the old one keeps its
    // value for the whole interval.
    if (previousBrakeState == BrakeSample::None) {
        previousBrakeState = IsHeld() ? BrakeSample::Braking : BrakeSample::NotBraking;
        braking = true;
    }
    if (!signaling) {
        // StartSignalIfDue reads the next road unchecked when no lane change is running.
        if (nextTrafficRoad) StartSignalIfDue();
    } else if (IsSignalOver()) {
        signaling = false;
        SetSignalLights(false);
        Announce(aiEvents.onSignalingChanged, Direction::Straight, false);
    }
}

// Signals for a lane change or for a coming turn. roadBeforeTurn records which: null for a lane
// change, otherwise the road the signal began on.
void TrafficVehicleAI::StartSignalIfDue() {
    if (IsChangingLanes()) {
        if (aiState.targetOffset == aiState.currentOffset) return;
        signalDirection = aiState.targetOffset < aiState.currentOffset ? Direction::Left : Direction::Right;
        roadBeforeTurn = nullptr;
    } else {
        const VehicleLightsClass& settings = Manager().vehicleLights;
        const float length = aiState.currentSpline->Length();
        // The signal starts at a share of the road, but no earlier than the maximum length before
        // its end. With a share of 0.5 and a maximum of 50 m, a road of 200 m starts it at 150 m
        // and one of 60 m at 30 m.
        const float start =
            Clamp(length * settings.signalingRange.y, length - settings.signalingMaximumLengths.y, length);
        if (nextTrafficRoad->direction == Direction::Straight || splineController->AbsolutePosition() <= start) return;
        signalDirection = nextTrafficRoad->direction;
        roadBeforeTurn = currentTrafficRoad;
    }
    signaling = true;
}

bool TrafficVehicleAI::IsSignalOver() const {
    if (!roadBeforeTurn) return !IsChangingLanes() || aiState.targetOffset == aiState.currentOffset;
    // Before the turn, the next road may be drawn again.
    if (currentTrafficRoad == roadBeforeTurn) return !nextTrafficRoad || nextTrafficRoad->direction != signalDirection;
    // On the turning road itself the signal goes on as long as that road bends the way the signal
    // shows.
    if (currentTrafficRoad->direction != Direction::Straight) return currentTrafficRoad->direction != signalDirection;
    const VehicleLightsClass& settings = Manager().vehicleLights;
    // On the straight road after the turn it lasts a little longer. With a share of 0.2 and a
    // maximum of 30 m, a road of 200 m ends it at 30 m, as 40 m would be too far.
    return splineController->AbsolutePosition() >=
           std::min(aiState.currentSpline->Length() * settings.signalingRange.x, settings.signalingMaximumLengths.x);
}

void TrafficVehicleAI::SetSignalLights(bool on) {
    Switch(aiLights.leftSignalLights, on);
    Switch(aiLights.rightSignalLights, on);
    // Only switching off is passed on. While the vehicle signals, CopyToTrailer lights the
    // trailer's lamps on the right side.
    if (trailer && !on) trailer->SetSignalLights(false);
}

void TrafficVehicleAI::ResetLights() {
    signaling = braking = flashing = hazard = false;
    // With no sample held, Braking does nothing until UpdateLights has taken a new one.
    previousBrakeState = BrakeSample::None;
    flashState = 0;
    SetSignalLights(false);
    Switch(aiLights.flashLights, false);
    alertPlayerDetected = nullptr;
    // A delayed answer to the player must not sound or flash after the reset.
    _alertResponseRoutine.Stop();
}

void TrafficVehicleAI::Signaling(std::optional<Direction> direction) {
    if (!signaling) return;
    const Direction side = direction.value_or(Direction::Straight);
    // Listeners hear this each tick while the signal is on, but the lamps change only when the
    // interval has passed.
    Announce(aiEvents.onSignalingChanged, side, true);
    if (!Elapsed(signalTime, Manager().vehicleLights.signalingSpeed)) return;
    if (side == Direction::Straight) {
        // With no side to show, lamps left lit by an earlier blink are put out.
        SetSignalLights(false);
        return;
    }
    const auto lamps = side == Direction::Left ? &AILights::leftSignalLights : &AILights::rightSignalLights;
    Toggle(aiLights.*lamps);
    CopyToTrailer(*this, lamps);
}

// The lamps light only for braking that lasts from one sample to the next check, so that they do not flicker.
void TrafficVehicleAI::Braking() {
    if (!braking || previousBrakeState == BrakeSample::None) return;
    if (!Elapsed(brakeTime, Manager().vehicleLights.brakeCheckInterval)) return;
    // If braking starts after the sample was taken, the lamps stay dark until the next check. If
    // it ends before the check, they go dark at once.
    SetBrakeLights(IsHeld() && previousBrakeState == BrakeSample::Braking);
    CopyToTrailer(*this, &AILights::brakeLights);
    previousBrakeState = BrakeSample::None;
}

void TrafficVehicleAI::SetBrakeLights(bool status) {
    Switch(aiLights.brakeLights, status);
}

void TrafficVehicleAI::Flashing() {
    if (!flashing || !Elapsed(flashTime, FLASH_SPEED)) return;
    // The state counts half flashes, and odd ones are lit. With a FLASH_AMOUNT of 2 the states 0
    // to 4 give off, on, off, on, off, and the next step ends the flashing with the lamps dark.
    if (flashState > 2 * FLASH_AMOUNT) {
        flashing = false;
        flashState = 0;
    } else {
        Switch(aiLights.flashLights, flashState++ % 2 == 1);
    }
}

void TrafficVehicleAI::Hazard() {
    // The time also grows without a hazard, so after a crash the first blink usually comes without
    // a wait.
    hazardTime += UPDATE_SPEED;
    if (!aiState.crashed || !hazard || hazardTime < HAZARD_SPEED) return;
    hazardTime = 0;
    if (!_anyLight) {
        const auto& lamps = aiLights.leftSignalLights.empty() ? aiLights.rightSignalLights : aiLights.leftSignalLights;
        if (!lamps.empty()) _anyLight = lamps[0];
    }
    if (!_anyLight) return;
    _anyLightEnabled = _anyLight->IsEnabled();
    // Both sides are set to the opposite of one remembered lamp. They blink together even if the
    // crash came while just one side was lit.
    SetSignalLights(!_anyLightEnabled);
}

void TrafficVehicleAI::PlayHorn() {
    if (aiAudio.audioController) aiAudio.audioController->PlayHornAudio();
}

void TrafficVehicleAI::Alert() {
    if (aiState.crashed || !alertPlayerDetected || Time::Now() < previousHornTime + randomHornDelay) return;
    // The driver complains only about a slow player it cannot pass. With the left lane free it has
    // a way round and stays quiet.
    if (IsChangingLanes() || alertPlayerDetected->speedInKph > HORN_BELOW_SPEED || IsLeftLaneFree()) return;
    const VehicleAlertClass& settings = Manager().vehicleAlert;
    previousHornTime = Time::Now();
    randomHornDelay = RandomIn(settings.randomAlertDelayRange);
    // At a setting of 0.3, about three alerts in ten are the horn and the others the lights.
    if (Random::Value() < settings.alertWithHornOverFlash) {
        PlayHorn();
        Announce(aiEvents.onHornAlert);
    } else {
        FlashLights();
        Announce(aiEvents.onFlashAlert);
    }
}

void TrafficVehicleAI::ResponseToPlayer(ResponseType responseType) {
    const VehicleAlertClass& settings = Manager().vehicleAlert;
    // One answer at a time: while one is pending, further calls are dropped. A chance of 0.25 lets
    // about one call in four through.
    if (_alertResponseRoutine || Random::Value() >= settings.alertResponseChance) return;
    // The type is captured by value because the answer runs after this call has returned.
    const auto respond = [this, responseType] { responseType == ResponseType::Horn ? PlayHorn() : FlashLights(); };
    _alertResponseRoutine = Start(Utils::WaitAndDo(respond, WaitOptions::After(settings.alertResponseDelay)));
}

void TrafficVehicleAI::ForceRepaint(bool enableSkins) {
    if (aiDecalsAndPaints.decals.empty()) return;
    // The decal comes first, as the paints are listed by decal. The vehicle's own object stands
    // for having no decal, so it needs an entry in that list too. The event is held back here, and
    // listeners get one call with both choices in place.
    SetDecal(enableSkins ? Utils::systemRandom().Pick(aiDecalsAndPaints.decals) : Ref<Object>(object()), false);
    SetColor(Random::Stream().Pick(aiDecalsAndPaints.decalsAndPaints.At(aiState.selectedDecal)), true);
}

void TrafficVehicleAI::SetDecal(const Ref<Object>& decal, bool callEvent) {
    aiState.selectedDecal = decal;
    for (const auto& entry : aiDecalsAndPaints.decalsAndPaints) {
        // The vehicle's own object is passed over, or choosing a decal would switch off the whole
        // vehicle.
        if (entry.first != &object()) entry.first->SetActive(entry.first == decal);
    }
    if (callEvent) Announce(aiEvents.onCustomizationChanged, aiState.selectedDecal, aiState.selectedPaint);
}

void TrafficVehicleAI::SetColor(Color color, bool callEvent) {
    aiState.selectedPaint = color;
    for (const auto& renderer : aiDecalsAndPaints.paintRenderers) renderer->EditBlock().SetColor("_BaseColor", color);
    if (callEvent) Announce(aiEvents.onCustomizationChanged, aiState.selectedDecal, aiState.selectedPaint);
}

}  // namespace Dorvu
