// Lines over the ground, and the strips and walls that follow them. A path that ends where it began is closed.
#pragma once

#include "content/kit/Shape.h"
#include "engine/math/Bounds.h"

namespace kit {

inline engine::Vec3 OnGround(engine::Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}
inline engine::Vec3 RightOf(engine::Vec3 direction) {
    return Cross(engine::Vec3::Up, direction).Normalized();
}
inline float YawOf(engine::Vec3 direction) {
    return std::atan2(direction.x, direction.z) * engine::RadToDeg;
}
inline engine::Pose Standing(engine::Vec3 position, float yaw) {
    return {position, engine::Quat::Euler(0, yaw, 0)};
}

struct Bend {
    engine::Vec2 corner;
    float radius;  // shrinks where the sides are too short for it
};

// A closed path of straights and arcs.
Path RoundedLoop(const std::vector<Bend>& bends);
// Closed, and clockwise seen from above, so that its inside lies to the right.
Path RoundedRectangle(engine::Rect area, float radius);
// Clockwise from north.
Path Arc(engine::Vec3 centre, float radius, float fromDegrees, float toDegrees, int steps);
// From `from` to `to`, drawn towards `corner`.
Path Curve(engine::Vec3 from, engine::Vec3 corner, engine::Vec3 to, int steps);
// Two circles that touch at the pose, side by side.
Path FigureOfEight(const engine::Pose& centre, float radius);

float LengthOf(const Path& path);
// Facing along the path; distances beyond its ends stop there.
engine::Pose Along(const Path& path, float metres);
// Evenly spread, about `spacing` apart and half of that from the ends.
std::vector<engine::Pose> Spread(const Path& path, float spacing);
Path Slice(const Path& path, float fromMetres, float toMetres);
Path Resampled(const Path& path, float spacing);
// Without the points that it can lose while straying no more than `tolerance`.
Path Thinned(const Path& path, float tolerance);
Path Reversed(Path path);
Path Offset(const Path& path, float right, float up = 0);
// Leaves out a first point that repeats the path's last.
void Append(Path& path, const Path& more);
// Both as seen from above.
float DistanceTo(const Path& path, engine::Vec3 point);
bool Encloses(const Path& outline, engine::Vec3 point);

// Faces up between two paths of equally many points.
Shape Strip(const Path& left, const Path& right);
// Faces up between two offsets to the right. Mapped in metres across and along.
Shape Ribbon(const Path& path, float left, float right);
Shape Line(const Path& path, float offset, float width);
Shape Dashes(const Path& path, float offset, float width, float dash, float gap);
Shape Patch(engine::Rect area, float height = 0);
// Faces up within an outline whose every point can be seen from `centre`.
Shape Fan(const Path& outline, engine::Vec3 centre);
// An upright face, seen with `left` on the left.
Shape Upright(engine::Vec3 left, engine::Vec3 right, float height, engine::Rect uv = {{0, 0}, {1, 1}});

}  // namespace kit
