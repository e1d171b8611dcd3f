// A rope drawn as a coiled cable, through the line renderer on its object.
#pragma once

#include "game/universal/Rope.h"

namespace engine {
class LineRenderer;
}

namespace Dorvu {

class RopeSpiral : public Rope {
public:
    int spiralTurnsPerSegment = 2;
    int pointsPerSegment = 25;
    float spiralRadius = 0.04f;  // m
    // For previews while authoring.
    bool drawSpiralLineGizmos = false, drawSpiralPointGizmos = false;

    const std::vector<engine::Vec3>& GetSpiralCablePositions();

    void OnStart() override;
    void DrawRope() override;

    void Fields(auto& a) {
        Rope::Fields(a);
        a("spiralTurnsPerSegment", spiralTurnsPerSegment)("pointsPerSegment", pointsPerSegment);
        a("spiralRadius", spiralRadius);
        a("drawSpiralLineGizmos", drawSpiralLineGizmos)("drawSpiralPointGizmos", drawSpiralPointGizmos);
    }

private:
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Vec3> points;
};

}  // namespace Dorvu
