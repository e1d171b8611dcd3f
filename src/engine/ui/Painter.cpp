#include "engine/ui/Painter.h"

#include <algorithm>
#include <array>

#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {
namespace {

constexpr int MostCornerSteps = 16;
// A soft edge fades along a smooth step; these are its opacities at even steps outwards.
constexpr std::array SoftFalloff{0.9f, 0.65f, 0.35f, 0.1f, 0.0f};

std::array<Vec2, 4> CornersOf(const Rect& area) {
    return {area.min, Vec2{area.max.x, area.min.y}, area.max, Vec2{area.min.x, area.max.y}};
}

}  // namespace

void Painter::ClipToLeftOf(Vec2 from, Vec2 to) {
    const Vec2 along = (space.Point(to) - space.Point(from)) * Sign(Cross(space.right, space.up));
    if (along.LengthSquared() > TinyLength) clips.push_back({space.Point(from), {-along.y, along.x}});
}

void Painter::ClipTo(const Shape& shape) {
    const std::vector<Vec2> contour = Contour(shape, 0.0f);
    for (std::size_t i = 0; i < contour.size(); ++i) ClipToLeftOf(contour[i], contour[(i + 1) % contour.size()]);
}

bool Painter::IsClippedAway(const Rect& area) const {
    const std::array<Vec2, 4> corners = CornersOf(area);
    return std::any_of(clips.begin(), clips.end(), [&](const HalfPlane& clip) {
        return std::all_of(corners.begin(), corners.end(), [&](Vec2 at) { return clip.Depth(space.Point(at)) < 0.0f; });
    });
}

// Edges are smoothed by a rim, one pixel wide, that fades out.
void Painter::FillShape(const Shape& shape, const Brush& brush) {
    UseTexture(brush.texture);
    const float rim = std::max(shape.softness, UnitsPerPixel());
    Polygon inner = Ring(shape, rim / 2.0f, brush, 1.0f);
    Emit(inner);

    const std::span<const float> falloff = std::span(SoftFalloff).last(shape.softness > 0.0f ? SoftFalloff.size() : 1);
    float inset = rim / 2.0f;
    for (const float opacity : falloff) {
        inset -= rim / static_cast<float>(falloff.size());
        Polygon outer = Ring(shape, inset, brush, opacity);
        Bridge(inner, outer);
        inner = std::move(outer);
    }
}

void Painter::OutlineShape(const Shape& shape, float width, const Brush& brush) {
    UseTexture(nullptr);
    const float half = UnitsPerPixel() / 2.0f;
    const float drawnWidth = std::max(width, 2.0f * half);
    const Polygon outer = Ring(shape, half, brush, width / drawnWidth);
    const Polygon inner = Ring(shape, drawnWidth - half, brush, width / drawnWidth);
    Bridge(outer, Ring(shape, -half, brush, 0.0f));
    Bridge(inner, outer);
    Bridge(Ring(shape, drawnWidth + half, brush, 0.0f), inner);
}

void Painter::FillRect(const Rect& area, const Brush& brush) {
    if (area.Width() <= 0.0f || area.Height() <= 0.0f) return;
    UseTexture(brush.texture);
    const std::array<Vec2, 4> places = CornersOf(area);
    std::array<Corner, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = CornerAt(places[i], area, brush);
    Emit(quad);
}

void Painter::DrawText(const PlacedText& text, Typeface typeface, Vec2 origin, Color color, bool plain) {
    for (const PlacedGlyph& placed : text.glyphs) {
        const AtlasGlyph& glyph = GlyphAtlas::Shared().Glyph(typeface, placed.index);
        const Color ink = placed.color && !plain ? placed.color->WithAlpha(placed.color->a * color.a) : color;
        const Vec2 pen = origin + placed.pen;
        FillRect({pen + glyph.area.min * text.fontSize, pen + glyph.area.max * text.fontSize},
                 {.from = ink, .texture = glyph.page, .uv = glyph.uv});
    }
}

float Painter::UnitsPerPixel() const {
    return 1.0f / std::max(std::sqrt(std::abs(Cross(space.right, space.up))), TinyLength);
}

// Anticlockwise, and with as many points for any inset, so that two contours of a shape can be bridged.
std::vector<Vec2> Painter::Contour(const Shape& shape, float inset) const {
    const Vec2 half = shape.area.Size() / 2.0f;
    const float fullRadius = std::min({shape.cornerRadius, half.x, half.y});
    const float radiusInPixels = std::max(fullRadius, shape.softness) / UnitsPerPixel();
    const int steps = std::min(CeilToInt(std::sqrt(radiusInPixels) * 1.5f), MostCornerSteps);
    const float radius = steps > 0 ? std::max(fullRadius - inset, 0.0f) : 0.0f;
    const float lean = (half.y - fullRadius) * std::abs(shape.slant);  // a slanted shape stays inside its area
    const Vec2 reach = Max(half - Vec2{inset + radius + lean, inset + radius}, {});

    std::vector<Vec2> points;
    points.reserve(4 * (steps + 1));
    Vec2 outward{1.0f, 0.0f};
    const float stepAngle = Pi / 2.0f / static_cast<float>(std::max(steps, 1));
    const Vec2 turn{std::cos(stepAngle), std::sin(stepAngle)};
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        for (int step = 0; step <= steps; ++step) {
            const Vec2 offset = Scale(reach, side) + outward * radius;
            points.push_back(shape.area.Center() + offset + Vec2{offset.y * shape.slant, 0.0f});
            if (step < steps) outward = outward * turn.x + Vec2{-outward.y, outward.x} * turn.y;
        }
    }
    return points;
}

Painter::Polygon Painter::Ring(const Shape& shape, float inset, const Brush& brush, float opacity) const {
    const std::vector<Vec2> contour = Contour(shape, inset);
    Polygon ring;
    ring.reserve(contour.size());
    for (const Vec2 point : contour) ring.emplace_back(CornerAt(point, shape.area, brush)).color.a *= opacity;
    return ring;
}

Painter::Corner Painter::CornerAt(Vec2 local, const Rect& area, const Brush& brush) const {
    const Vec2 share{InverseLerp(area.min.x, area.max.x, local.x), InverseLerp(area.min.y, area.max.y, local.y)};
    const Vec2 uv = brush.texture ? brush.uv.min + Scale(brush.uv.Size(), share) : Vec2{};
    return {space.Point(local), uv, Lerp(brush.from, brush.to, brush.sideways ? share.x : 1.0f - share.y) * tint};
}

// A plain shape draws in a batch of its own rather than share the text's: reading the atlas for it would cost every
// block of pixels along its smoothed edges far more than the extra batch does.
void Painter::UseTexture(const TexturePtr& texture) {
    style.texture = texture;
    style.mode = GlyphAtlas::Shared().Holds(texture) ? OverlayMode::DistanceField : OverlayMode::Picture;
}

void Painter::Bridge(const Polygon& inner, const Polygon& outer) {
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        Emit(std::array{inner[i], outer[i], outer[next], inner[next]});
    }
}

void Painter::Emit(std::span<const Corner> convex) {
    polygon.assign(convex.begin(), convex.end());
    for (const HalfPlane& clip : clips) Cut(clip);
    if (polygon.size() < 3) return;

    vertices.clear();
    indices.clear();
    for (const Corner& corner : polygon) vertices.push_back({corner.position, corner.uv, Rgba8::From(corner.color)});
    // A fan from one corner meets there in slivers, and a software rasteriser shades every small block that a triangle
    // touches. A triangle across the middle, and each arc left over halved in turn, keeps the triangles broad.
    const auto count = static_cast<std::uint32_t>(polygon.size());
    const std::uint32_t third = count / 3, twoThirds = count * 2 / 3;
    AddTriangle(0, third, twoThirds);
    arcs.assign({{0, third}, {third, twoThirds}, {twoThirds, count}});
    while (!arcs.empty()) {
        const auto [low, high] = arcs.back();
        arcs.pop_back();
        if (high - low < 2) continue;
        const std::uint32_t middle = (low + high) / 2;
        AddTriangle(low, middle, high % count);
        arcs.insert(arcs.end(), {{low, middle}, {middle, high}});
    }
    overlay.AddTriangles(style, vertices, indices);
}

// Where an inset meets itself, as at the corners of a ring that is tighter than its radius, corners coincide. A
// triangle on two of them covers no pixel, but would still be prepared and sorted into tiles for nothing.
void Painter::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec2 first = vertices[a].position, second = vertices[b].position, third = vertices[c].position;
    if (first == second || second == third || third == first) return;
    indices.insert(indices.end(), {a, b, c});
}

void Painter::Cut(const HalfPlane& clip) {
    const auto inside = [&](const Corner& corner) { return clip.Depth(corner.position) >= 0.0f; };
    if (std::all_of(polygon.begin(), polygon.end(), inside)) return;

    remainder.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) remainder.push_back(a);
        if (inside(a) == inside(b)) continue;
        const float t = clip.Depth(a.position) / (clip.Depth(a.position) - clip.Depth(b.position));
        remainder.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    polygon.swap(remainder);
}

}  // namespace engine::ui
