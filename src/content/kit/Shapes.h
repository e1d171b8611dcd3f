// The shapes that models start from. All are white, face outward and are measured in metres.
#pragma once

#include "content/kit/Shape.h"

namespace kit {

Outline Rectangle(engine::Vec2 low, engine::Vec2 high, float cornerRadius = 0);
Outline Circle(engine::Vec2 centre, float radius, int sides);
// A convex outline with every edge moved outward, or inward by a negative distance.
Outline Grown(const Outline& outline, float distance);
// Positive when it runs anticlockwise.
float SignedArea(const Outline& outline);

// 12 triangles, or 44 with a bevel. Each plain face is mapped from 0 to 1.
Shape Box(engine::Vec3 centre, engine::Vec3 size, float bevel = 0);
// A box from one point to another; `section` is its width and height.
Shape Beam(engine::Vec3 from, engine::Vec3 to, engine::Vec2 section);
// Closed at both ends.
Shape Cylinder(engine::Vec3 from, engine::Vec3 to, float radius, int sides = 10);
Shape Cone(engine::Vec3 from, engine::Vec3 to, float fromRadius, float toRadius, int sides = 10);
Shape Sphere(engine::Vec3 centre, float radius, int sides = 10);
// A flat face, convex or not, at z = 0 and facing forward.
Shape Polygon(const Outline& outline);
// The outline, in x and y, drawn out along z to both sides of the origin. Only a convex one can be bevelled.
Shape Extrude(const Outline& outline, float depth, float bevel = 0);
// The same for a side view in z and y, drawn out along x.
Shape ExtrudeSideways(const Outline& outline, float width, float bevel = 0);
// Turns a profile {radius, height} about the y axis; listed from the bottom up, it faces outward. Mapped with u round
// the axis and v in even steps along the profile.
Shape Lathe(const Outline& profile, int sides, float creaseDegrees = 40);
// Skins rows of equally many points, flat-shaded; it faces along Cross(along a row, on to the next row). Mapped from
// 0 to 1 in both directions.
Shape Loft(const std::vector<Path>& rows);
// Draws a profile {to the right, up} along a path that is nowhere vertical, mitred at the bends. Listed from the bottom
// up, it faces to the right.
Shape Sweep(const Outline& profile, const Path& path);

}  // namespace kit
