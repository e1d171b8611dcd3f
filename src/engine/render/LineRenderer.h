// A LineRenderer shows a ribbon through points in the world.
#pragma once

#include "engine/core/Event.h"
#include "engine/render/Renderer.h"

namespace engine {

// Unlit until it is given a material. The texture's u counts widths along the line.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    std::vector<Vec3> points;
    bool useWorldSpace = true;  // or else the points are in its object's space
    float width = 0.2f;         // m
    Color color = Color::White;
    bool liesFlat = false;  // facing up, as on a road, and not the camera

    // For a line that follows something that moves: MarkStale() in each frame that moves it, and the points are laid
    // out again by OnLayOut only when they are next read (for the line's bounds or its ribbon), so that a line no
    // frame draws costs nothing. The handler writes the whole list.
    Event<std::vector<Vec3>&> OnLayOut;
    void MarkStale() { stale = true; }
    // The points, laid out first if they are stale.
    const std::vector<Vec3>& Points();

    const Mesh* CurrentMesh() override { return &ribbon; }
    const Mesh* MeshFacing(const Pose& eye) override;
    const Mat4& MeshToWorld() const override { return WorldSpace; }

private:
    Bounds MeshBounds() override;
    Vec3 InWorld(Vec3 point) const { return useWorldSpace ? point : transform().ToWorldPoint(point); }

    Mesh ribbon;
    bool stale = false;
};

}  // namespace engine
