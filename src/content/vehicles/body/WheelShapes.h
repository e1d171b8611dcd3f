// The shapes of wheels, at their narrowest and with the smallest rim. The axle lies along x, the outer face towards +x.
#pragma once

#include "content/kit/Shape.h"

namespace content {

inline constexpr float SmallestRimRadius = 0.225f;

kit::Shape TyreShape();
// Throws for an unknown id.
kit::Shape RimShape(std::string_view rim);
kit::Shape DiscShape();
kit::Shape CaliperShape();
// Tyre and hub cap in one, in their own colours: for traffic and trailers. It looks the same from both sides.
kit::Shape PlainWheel(float radius, float width, int sides);

}  // namespace content
