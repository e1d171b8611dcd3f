// Turns a widget's shapes into overlay triangles: places them on the screen, tints them and clips them.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Overlay.h"
#include "engine/ui/text/TextStyle.h"

namespace engine::ui {

struct PlacedText;

// A rounded, possibly slanted box in a widget's own space.
struct Shape {
    Rect area;
    float cornerRadius = 0.0f;
    float slant = 0.0f;
    float softness = 0.0f;
};

// A colour that may change from top to bottom or from left to right, over a part of a texture or none.
struct Brush {
    Color from = Color::White;
    Color to = from;
    bool sideways = false;
    TexturePtr texture;
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

// Clipping is done on the polygons themselves, so a mask may be turned or round and never breaks a batch.
class Painter {
public:
    // An affine map of the plane.
    struct Space {
        Vec2 origin;
        Vec2 right{1.0f, 0.0f};
        Vec2 up{0.0f, 1.0f};

        Vec2 Point(Vec2 local) const { return origin + right * local.x + up * local.y; }
    };

    // Takes back, when it ends, the clips that were added during its life.
    class ClipScope {
    public:
        explicit ClipScope(Painter& painter) : painter(painter), depth(painter.clips.size()) {}
        ~ClipScope() { painter.clips.resize(depth); }

    private:
        Painter& painter;
        std::size_t depth;
    };

    explicit Painter(Overlay& overlay) : overlay(overlay) {}

    Space space;  // from the widget to the screen
    Color tint = Color::White;

    // Keeps what lies to the left of the line from `from` through `to`.
    void ClipToLeftOf(Vec2 from, Vec2 to);
    void ClipTo(const Shape& shape);
    bool IsClippedAway(const Rect& area) const;

    void FillShape(const Shape& shape, const Brush& brush);
    void OutlineShape(const Shape& shape, float width, const Brush& brush);
    // Without smoothed edges, for pictures that bring their own.
    void FillRect(const Rect& area, const Brush& brush);
    // `origin` is the lower left corner of the text's box. Colour tags are followed unless `plain`.
    void DrawText(const PlacedText& text, Typeface typeface, Vec2 origin, Color color, bool plain);

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    using Polygon = std::vector<Corner>;

    struct HalfPlane {
        Vec2 point;
        Vec2 inward;

        float Depth(Vec2 position) const { return Dot(position - point, inward); }
    };

    float UnitsPerPixel() const;
    std::vector<Vec2> Contour(const Shape& shape, float inset) const;
    Polygon Ring(const Shape& shape, float inset, const Brush& brush, float opacity) const;
    Corner CornerAt(Vec2 local, const Rect& area, const Brush& brush) const;
    void UseTexture(const TexturePtr& texture);
    void Bridge(const Polygon& inner, const Polygon& outer);
    void Emit(std::span<const Corner> convex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Cut(const HalfPlane& clip);

    Overlay& overlay;
    OverlayStyle style;
    std::vector<HalfPlane> clips;

    // Scratch space of Emit.
    Polygon polygon;
    Polygon remainder;
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> arcs;  // of the outline, still to be filled
};

}  // namespace engine::ui
