// Cuts shapes along planes and outlines. Shading and mapping carry on unbroken across a cut.
#pragma once

#include "content/kit/Shape.h"

namespace kit {

// All points that lie no further than `limit` along the normal.
struct HalfSpace {
    engine::Vec3 normal;
    float limit = 0;

    float Excess(engine::Vec3 point) const { return Dot(normal, point) - limit; }
};

// What lies within every one of its half-spaces.
using Region = std::vector<HalfSpace>;

// The endless prism over a convex outline that is drawn along two axes.
Region Prism(const Outline& outline, engine::Vec3 xAxis, engine::Vec3 yAxis);

// A copy of what lies in the region.
Shape Within(const Shape& shape, const Region& region);
// Removes what lies in the region, and returns it.
Shape TakeOut(Shape& shape, const Region& region);
// The walls that appear between a piece and the region's sides when each of its points is moved. They face outward
// for a piece that is lifted, and inward for one that is sunk.
Shape Walls(const Shape& piece, const Region& region, const std::function<engine::Vec3(engine::Vec3)>& moved);

}  // namespace kit
