// What stands in each district, and round the city.
#pragma once

#include "content/maps/city/Plot.h"

namespace content::city {

inline constexpr float SeaLevel = -2.2f;  // m

void Develop(Plot& plot);
// The coast and the hills beyond the ring road, and the wall that keeps everyone in.
void DevelopOutskirts(Plot& plot);
// The sea and the far hills.
kit::Scenery Horizon();

}  // namespace content::city
