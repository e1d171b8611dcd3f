// A TrailRenderer keeps the strips that things leave on the ground, such as tyre marks. The oldest fade and give way.
#pragma once

#include <deque>
#include <optional>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    // A place on the ground, in the world.
    struct Mark {
        Vec3 position{};
        Vec3 normal = Vec3::Up;
        float width = 0.25f;  // m
        Color color = Color::Black;
    };

    // The growing end of one strip, kept by whatever leaves it. Assign {} to lift it off the ground.
    struct Strip {
        std::optional<Mark> last{};
        Vec3 side{};
    };

    TrailRenderer();

    int maxSegments = 900;
    float shortestSegment = 0.4f;  // m
    float longestSegment = 6;      // m; a longer jump starts a new strip

    void Extend(Strip& strip, const Mark& mark);
    void Clear();
    int SegmentCount() const { return static_cast<int>(segments.size()); }

    const Mesh* CurrentMesh() override;
    const Mat4& MeshToWorld() const override { return WorldSpace; }

private:
    std::deque<std::array<Vertex, 4>> segments;
    Mesh quads;
    bool changed = false;
};

}  // namespace engine
