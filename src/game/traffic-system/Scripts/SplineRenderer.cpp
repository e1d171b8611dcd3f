/*
 * Copies a spline's world-space samples into a line renderer, less some points trimmed from either
 * end.
 */
#include "game/traffic-system/Scripts/SplineRenderer.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

namespace Dorvu {

void SplineRenderer::Refresh() {
    if (!spline) return;
    EnforceWorldSpaceUsage();
    std::vector<Vec3> points;
    // While the spline is uninitialised or dirty the list stays empty, and the line is cleared.
    if (spline->IsInitialized() && !spline->IsDirty()) points = spline->Samples(spline::Space::World);
    const int kept = Count(points) - offsetRange.x - offsetRange.y;
    // Of 10 points, offsets 2 and 3 keep 5, those at 2 to 6. Offsets 6 and 5 would keep -1, so all
    // 10 are drawn.
    if (kept > 0 && kept < Count(points)) points = GetSubArrayRange(points, offsetRange.x, kept);
    lineRenderer->points = std::move(points);
}

void SplineRenderer::EnforceWorldSpaceUsage() {
    // Nearly every frame finds it so, and then nothing is written.
    bool& worldSpace = lineRenderer->useWorldSpace;
    if (worldSpace) return;
    worldSpace = true;
    Log::Info("[Spline] The line's world space setting was forced on, because SplineRenderer needs it");
}

std::vector<Vec3> SplineRenderer::GetSubArrayRange(const std::vector<Vec3>& points, int start, int length) {
    std::vector<Vec3> range;
    range.reserve(std::max(length, 0));
    // A range that runs past the points throws std::out_of_range.
    for (int i = 0; i < length; ++i) range.push_back(points.at(start + i));
    return range;
}

}  // namespace Dorvu
