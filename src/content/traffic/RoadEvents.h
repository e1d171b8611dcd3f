// The small scenes that may turn up at the roadside: road works, a breakdown, a police stop and others.
#pragma once

#include "game/world-builder/Scripts/RoadEventBuilder.h"

namespace content {

void FillRoadEventCatalogue(Dorvu::RoadEventBuilder& catalogue);
// Off the lanes, on a strip 3.5 m wide and 20 m long, with z the way that the nearest traffic drives.
void AddRoadEventSpot(engine::Object& parent, const engine::Pose& place, float chance = 0.5f);

}  // namespace content
