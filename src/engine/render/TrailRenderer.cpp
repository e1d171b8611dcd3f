/*
 * Extend joins a mark to the strip's last one with a quad, kept in a queue that sheds its oldest.
 * CurrentMesh rebuilds the mesh from that queue after a change. Callers hold the strips, but the
 * segments of all strips share the one queue.
 */
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

constexpr float Lift = 0.015f;  // m
constexpr float FadingShare = 0.2f;
constexpr int AboveRoadMarkings = 4;

Vertex Edge(const TrailRenderer::Mark& mark, Vec3 side, float v) {
    const Vec3 position = mark.position + mark.normal * Lift + side * (mark.width * (v - 0.5f));
    return {position, mark.normal, {0.5f, v}, Rgba8::From(mark.color)};
}

}  // namespace

TrailRenderer::TrailRenderer() {
    static const MaterialPtr softEdged = [] {
        MaterialPtr material = Material::Create(Shader::Particle, "Trail");
        material->decalLayer = AboveRoadMarkings;
        return material;
    }();
    materials = {softEdged};
    shadowCasting = ShadowCasting::Off;
}

void TrailRenderer::Extend(Strip& strip, const Mark& mark) {
    const float length = strip.last ? Distance(strip.last->position, mark.position) : Infinity;
    if (length < shortestSegment) return;
    // Written so that a NaN length starts a new strip too. A first mark counts as infinitely far,
    // and its alpha of 0 lets the strip fade in.
    if (!(length <= longestSegment)) {
        strip = {mark};
        strip.last->color.a = 0;
        return;
    }
    const Mark from = *strip.last;
    const Vec3 side = Cross(mark.normal, mark.position - from.position).Normalized();
    // A new strip has no side yet, and after a turn past a right angle the old one would twist the
    // quad.
    const Vec3 fromSide = Dot(strip.side, side) > 0 ? strip.side : side;
    segments.push_back({Edge(from, fromSide, 0), Edge(mark, side, 0), Edge(mark, side, 1), Edge(from, fromSide, 1)});
    if (SegmentCount() > maxSegments) segments.pop_front();
    strip = {mark, side};
    changed = true;
}

void TrailRenderer::Clear() {
    segments.clear();
    changed = true;
}

const Mesh* TrailRenderer::CurrentMesh() {
    if (!std::exchange(changed, false)) return &quads;
    quads.Clear();
    // With 900 allowed, the fade spans 180 segments. A full queue counts from 0, so the oldest
    // gets 1/180 of its strength; with 720 the count starts at 180 and nothing fades.
    int segmentsToLive = maxSegments - SegmentCount();
    for (std::array<Vertex, 4> corners : segments) {
        const float strength = Clamp01(++segmentsToLive / (FadingShare * maxSegments));
        for (Vertex& corner : corners) corner.color.a = static_cast<std::uint8_t>(corner.color.a * strength);
        quads.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
    return &quads;
}

}  // namespace engine
