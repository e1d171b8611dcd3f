/*
 * Repeats one set of vehicle events in another, by giving each source event a listener that raises
 * its counterpart. RelayAll includes the trailer's events, so calling both for the same pair would
 * raise those twice.
 */
#include "game/traffic-system/Scripts/VehicleEvents.h"

using namespace engine;

namespace Dorvu {
namespace {

// The listener keeps a reference to the target, which must therefore outlive the subscription.
template <class... Args>
void Relay(const Tracked* owner, Event<Args...>& source, Event<Args...>& target) {
    source.Subscribe(owner, [&target](Args... args) { target.Raise(args...); });
}

}  // namespace

void VehicleEventsClass::RelayTrailerEvents(const Tracked* owner, VehicleEventsClass& target) {
    Relay(owner, onCreate, target.onCreate);
    Relay(owner, onDestroy, target.onDestroy);
    Relay(owner, onEnable, target.onEnable);
    Relay(owner, onDisable, target.onDisable);
    Relay(owner, onBrakeChanged, target.onBrakeChanged);
    Relay(owner, onSignalingChanged, target.onSignalingChanged);
    Relay(owner, onCustomizationChanged, target.onCustomizationChanged);
}

// The events added here are those that a trailer does not pass on.
void VehicleEventsClass::RelayAll(const Tracked* owner, VehicleEventsClass& target) {
    RelayTrailerEvents(owner, target);
    Relay(owner, onRoadChanged, target.onRoadChanged);
    Relay(owner, onLaneChanged, target.onLaneChanged);
    Relay(owner, onSpeedChanged, target.onSpeedChanged);
    Relay(owner, onCrashedBefore, target.onCrashedBefore);
    Relay(owner, onCrashed, target.onCrashed);
    Relay(owner, onHornAlert, target.onHornAlert);
    Relay(owner, onFlashAlert, target.onFlashAlert);
}

}  // namespace Dorvu
