// A LineRenderer shows a ribbon through points in the world.
#pragma once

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

    const Mesh* CurrentMesh() override { return &ribbon; }
    const Mesh* MeshFacing(const Pose& eye) override;
    const Mat4& MeshToWorld() const override { return WorldSpace; }

private:
    Bounds MeshBounds() override;
    Vec3 InWorld(Vec3 point) const { return useWorldSpace ? point : transform().ToWorldPoint(point); }

    Mesh ribbon;
};

}  // namespace engine
