// Where the wheels go: the openings in the body, the wells behind them and the lips round them.
#pragma once

#include "content/vehicles/body/Hull.h"

namespace content {

// The centre of an axle's right wheel.
engine::Vec3 WheelCentre(const Hull& hull, const AxleDescription& axle);
float ArchRadius(const AxleDescription& axle);
// False for the axles of a truck that lie behind its cab.
bool HasArch(const Hull& hull, const AxleDescription& axle);

kit::Shape WithArchesCut(const Hull& hull, kit::Shape body);
kit::Shape WheelWells(const Hull& hull);
// The opening's edge, `spread` further from the axle, as points on the flank from the rear to the front.
kit::Path ArchLine(const Hull& hull, const AxleDescription& axle, float spread);
// Stands `flare` proud of the flank and runs out into it over `spread`.
kit::Shape ArchLip(const Hull& hull, const AxleDescription& axle, float flare, float spread);

}  // namespace content
