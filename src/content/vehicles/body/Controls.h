// What the driver holds and reads.
#pragma once

#include "content/kit/Shape.h"
#include "engine/core/Object.h"

namespace content {

// Two dials under a hood, about the origin and facing back.
kit::Shape Instruments();
// A column that leans `pitch` degrees from level. Returns the wheel, which steers right by a positive turn about its z.
engine::Object& BuildSteeringWheel(engine::Object& parent, engine::Vec3 hub, float pitch);

}  // namespace content
