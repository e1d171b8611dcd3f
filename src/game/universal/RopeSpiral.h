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
    // A point of one segment's coil, before it is turned along the segment.
    struct CoilStep {
        float x, y, share;  // m across, and the share of the segment's length along it
        float zero = 0;     // so that a step loads into lanes whole
    };

    // Where a segment's coil starts, how long it is, and which way it faces.
    struct SegmentTurn {
        engine::Vec3 origin;
        float length = 0;  // m
        engine::Quat facing;
    };

    const std::vector<CoilStep>& Coil();
    engine::Vec3 ShiftToAnchor() const;
    void LayOutPoints(engine::Vec3 shift);
    void LayOut(std::vector<engine::Vec3>& line);

    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Vec3> points;
    engine::Vec3 drawnShift;  // m, taken in the last frame that placed the rope
    std::vector<SegmentTurn> turns;
    // The same for every segment, so it is made again only when the settings change.
    std::vector<CoilStep> coil;
    int coilTurns = 0, coilPoints = 0;
    float coilRadius = 0;
};

}  // namespace Dorvu
