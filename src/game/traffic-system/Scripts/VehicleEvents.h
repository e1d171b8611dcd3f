// What a traffic vehicle announces. The manager has the same set, and repeats there those of every pooled vehicle.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/traffic-system/Scripts/TrafficTypes.h"

namespace Dorvu {

class TrafficRoad;
class TrafficVehicleAI;

struct VehicleEventsClass {
    template <class... Args>
    using Event = engine::Event<TrafficVehicleAI&, Args...>;

    Event<> onCreate, onDestroy, onEnable, onDisable;
    Event<const engine::Ref<TrafficRoad>&, const engine::Ref<TrafficRoad>&> onRoadChanged;  // this road and the next
    Event<engine::Vec3, engine::Quat> onLaneChanged;  // the body's pose relative to the lane
    Event<float, float> onSpeedChanged;               // m/s, and metres along the lane
    Event<engine::Object&> onCrashedBefore;
    // The action gives both parties the velocities that they had before.
    Event<engine::Object&, engine::Action> onCrashed;
    Event<bool> onBrakeChanged;
    Event<Direction, bool> onSignalingChanged;
    Event<> onHornAlert, onFlashAlert;
    Event<const engine::Ref<engine::Object>&, engine::Color> onCustomizationChanged;  // the decal and the paint

    // Each repeats events in `target` for as long as `owner`, whose member that is, lives.
    void RelayAll(const engine::Tracked* owner, VehicleEventsClass& target);
    void RelayTrailerEvents(const engine::Tracked* owner, VehicleEventsClass& target);
};

}  // namespace Dorvu
