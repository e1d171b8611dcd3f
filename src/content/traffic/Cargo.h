// The loads that lie about in yards and ride on flat trailers. Each fits 2.4 m by 7 m, along z.
#pragma once

#include "engine/core/Object.h"

namespace Dorvu {
class CargoBuilder;
class StaticSpawnCargo;
}  // namespace Dorvu

namespace content {

void FillCargoCatalogue(Dorvu::CargoBuilder& catalogue);
// A place that shows a random load in a random colour.
Dorvu::StaticSpawnCargo& AddCargoSlot(engine::Object& parent, const engine::Pose& place);

}  // namespace content
