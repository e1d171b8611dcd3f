/*
 * Cuts the wheel openings out of a body and makes the dark wells and raised lips that go with
 * them. The half circle from ArchOutline is the common source: WithArchesCut extrudes it into a
 * cutting region, while ArchLine lays it on the flank for WheelWells and ArchLip. A change to the
 * outline therefore moves opening, well and lip together.
 */
#include "content/vehicles/body/Arches.h"

#include <algorithm>

#include "content/kit/Shapes.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

constexpr float TyreGap = 0.04f, TyrePoke = 0.022f, SteeringRoom = 0.17f;

// In z and y, from the rear foot over the top to the front foot.
Outline ArchOutline(const Hull& hull, const AxleDescription& axle, float spread, float footY) {
    const int segments = hull.detail == Detail::Full ? 12 : 6;
    const float radius = ArchRadius(axle) + spread;
    Outline outline{{axle.z - radius, footY}};
    // With an axle radius of 0.32 and no spread the arc's radius is 0.36: it starts 0.36 behind
    // the axle at y 0.32 and peaks at 0.68.
    for (int i = 0; i <= segments; ++i) {
        const float angle = Pi * i / segments;
        outline.push_back({axle.z - radius * std::cos(angle), axle.radius + radius * std::sin(angle)});
    }
    outline.push_back({axle.z + radius, footY});
    return outline;
}

float WellX(const Hull& hull, const AxleDescription& axle) {
    return WheelCentre(hull, axle).x - axle.width / 2 - SteeringRoom;
}

}  // namespace

Vec3 WheelCentre(const Hull& hull, const AxleDescription& axle) {
    return {axle.x > 0 ? axle.x : hull.HalfWidth(axle.z) + TyrePoke - axle.width / 2, axle.radius, axle.z};
}

float ArchRadius(const AxleDescription& axle) {
    return axle.radius + TyreGap;
}

bool HasArch(const Hull& hull, const AxleDescription& axle) {
    return axle.z > hull.vehicle.hull.tail;
}

Shape WithArchesCut(const Hull& hull, Shape body) {
    for (const AxleDescription& axle : hull.vehicle.axles) {
        if (!HasArch(hull, axle)) continue;
        Region opening = Prism(ArchOutline(hull, axle, 0, 0), Vec3::Forward, Vec3::Up);
        // Keeps the cut outside the well's inner wall, so that the body nearer the centre line
        // stays whole.
        opening.push_back({Vec3::Left, -WellX(hull, axle)});
        TakeOut(body, opening);
    }
    return body;
}

Path ArchLine(const Hull& hull, const AxleDescription& axle, float spread) {
    constexpr float Margin = 0.004f;
    Path line;
    for (const Vec2 point : ArchOutline(hull, axle, spread, 0)) {
        // Lifts the two feet from y 0 to just above the body's lower edge, and holds the arc below
        // the deck's edge.
        const float z = point.x, y = Clamp(point.y, hull.FloorY(z) + Margin, hull.DeckY(Infinity, z) - 3 * Margin);
        line.push_back({hull.FlankX(y, z), y, z});
    }
    return line;
}

Shape WheelWells(const Hull& hull) {
    constexpr float Headroom = 0.03f;
    Shape wells;
    for (const AxleDescription& axle : hull.vehicle.axles) {
        if (!HasArch(hull, axle)) continue;
        const float x = WellX(hull, axle);
        const Path outer = ArchLine(hull, axle, 0);
        Path inner;
        for (const Vec3 p : outer) inner.push_back({x, std::min(p.y, hull.DeckY(x, p.z) - Headroom), p.z});
        wells.Add(Loft({outer, inner}).FaceTowards(Vec3::Down));
        for (std::size_t i = 2; i < inner.size(); ++i) wells.AddTriangle(inner[0], inner[i - 1], inner[i]);
    }
    return Finished(std::move(wells), Finish::Shadow);
}

Shape ArchLip(const Hull& hull, const AxleDescription& axle, float flare, float spread) {
    constexpr float Flatness = 0.65f;  // how far the lip ignores the flank's curve
    // Both lines have the same number of points, since that depends on the hull's detail alone, so
    // edge[i] and foot[i] can be paired.
    const Path edge = ArchLine(hull, axle, -0.004f), foot = ArchLine(hull, axle, spread);
    const float widest = hull.HalfWidth(axle.z);
    std::vector<Path> rows(5);
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const float x = Lerp(edge[i].x, widest, Flatness) + flare;
        const auto at = [&](float out, float proud) {
            const Vec3 point = Lerp(edge[i], foot[i], out);
            return Vec3{Lerp(foot[i].x, x, proud), point.y, point.z};
        };
        rows[0].push_back(edge[i] + Vec3::Left * 0.02f);
        rows[1].push_back(at(0, 1));
        rows[2].push_back(at(std::min(0.3f, 0.025f / spread), 1));
        rows[3].push_back(at(0.6f, 0.55f));
        rows[4].push_back(foot[i]);
    }
    return Loft(rows).FaceTowards(Vec3::Right).Smooth(50);
}

}  // namespace content
