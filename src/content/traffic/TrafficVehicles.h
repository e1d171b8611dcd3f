// The vehicles and trailers of traffic, as templates.
#pragma once

namespace Dorvu {
class TrafficVehiclesBuilder;
}

namespace content {

// Lists every model, and the extras that they share.
void FillVehicleCatalogue(Dorvu::TrafficVehiclesBuilder& catalogue);

}  // namespace content
