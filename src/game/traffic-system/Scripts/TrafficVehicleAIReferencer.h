// Leads from the collider on its object back to the traffic vehicle that owns it.
#pragma once

#include "engine/core/Component.h"

namespace Dorvu {

class TrafficVehicleAI;

class TrafficVehicleAIReferencer : public engine::Component {
public:
    engine::Ref<TrafficVehicleAI> trafficVehicleAI;

    // The vehicle that an object belongs to, if the object has this component and that tag.
    static engine::Ref<TrafficVehicleAI> VehicleOf(const engine::Object& object, std::string_view vehicleTag) {
        if (!object.HasTag(vehicleTag)) return nullptr;
        const auto referencer = object.Get<TrafficVehicleAIReferencer>();
        return referencer ? referencer->trafficVehicleAI : nullptr;
    }
};

}  // namespace Dorvu
