// The physics layers that traffic's volumes live on, and triggers that meet no more than they have to.
#pragma once

#include "engine/physics/Collider.h"

namespace content::traffic_layers {

inline constexpr int Vehicles = 7, Player = 8, Junctions = 19, Sensors = 21, StreetLights = 26;

// Every pair of layers that is ruled out here is work that the physics step is spared.
inline void MakeSensor(engine::Collider& trigger, int layer, std::initializer_list<int> meets) {
    engine::LayerMask met = 0;
    for (const int other : meets) met |= engine::LayerBit(other);
    trigger.object().SetLayer(layer);
    trigger.SetExcludeLayers(~met);
    trigger.hiddenFromQueries = true;
}

}  // namespace content::traffic_layers
