// The Overlay is what the interface hands over to be drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Texture.h"

namespace engine {

struct OverlayVertex {
    Vec2 position{0, 0};  // screen pixels from the bottom left corner
    Vec2 uv{0, 0};
    Rgba8 color{255, 255, 255, 255};
};

enum class OverlayMode {
    Picture,       // texture times vertex colour
    DistanceField  // the texture's alpha is a distance field with the outline at 0.5
};

// How a run of overlay triangles is drawn.
struct OverlayStyle {
    static constexpr float Unclipped = 1e6f;

    bool operator==(const OverlayStyle&) const = default;

    TexturePtr texture;  // null draws the plain vertex colour, which is much cheaper
    OverlayMode mode = OverlayMode::Picture;
    Vec2 clipMin{0, 0};  // screen pixels
    Vec2 clipMax{Unclipped, Unclipped};
    // Optional: its alpha, laid over the parallelogram below (screen pixels), multiplies what is drawn.
    TexturePtr mask;
    Vec2 maskOrigin{0, 0};
    Vec2 maskRight{1, 0};
    Vec2 maskUp{0, 1};
};

// The 2D triangles drawn over the scene at full resolution, in order and with either winding. An addition joins the
// latest draw of its style unless something added since lies under it, so that a screen is a few draws and every
// pixel still sees its triangles in the order given.
class Overlay {
public:
    struct Batch {
        OverlayStyle style;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    // Fills the emptied overlay. Called only for frames that are really drawn.
    static inline std::function<void(Overlay&)> painter;

    // The indices count from the first of the given vertices.
    void AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> corners,
                      std::span<const std::uint32_t> cornerIndices);
    // Every four vertices, in order around it, are one quad.
    void AddQuads(const OverlayStyle& style, std::span<const OverlayVertex> corners);
    void Clear();

    const std::vector<OverlayVertex>& Vertices() const { return vertices; }
    // Those of a batch follow one another.
    const std::vector<std::uint32_t>& Indices() const;
    const std::vector<Batch>& Batches() const;

private:
    struct Run {
        OverlayStyle style;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> areas;  // that its triangles lie in, screen pixels
    };

    void LayOut() const;

    std::vector<OverlayVertex> vertices;
    std::vector<Run> runs;
    std::size_t lastRun = 0;  // that the latest addition joined

    mutable bool laidOut = true;
    mutable std::vector<std::uint32_t> indices;
    mutable std::vector<Batch> batches;
};

}  // namespace engine
