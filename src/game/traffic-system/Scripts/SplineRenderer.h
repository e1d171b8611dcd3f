// Draws a road's curve as a guide line.
#pragma once

#include "packages/spline/Processor.h"

namespace engine {
class LineRenderer;
}

namespace Dorvu {

class SplineRenderer : public spline::Processor {
public:
    struct Trim {
        int x = 0, y = 0;
    };

    engine::Ref<engine::LineRenderer> lineRenderer;
    Trim offsetRange;  // sample points left out at the start and at the end, unless none would remain

    // Also makes the line read its points in world space, as they are written so.
    void Refresh() override;
    // Also in every frame, so that a line switched to its own space is put right at once.
    void EnforceWorldSpaceUsage();
    void OnUpdate() override { EnforceWorldSpaceUsage(); }

    static std::vector<engine::Vec3> GetSubArrayRange(const std::vector<engine::Vec3>& points, int start, int length);
};

}  // namespace Dorvu
