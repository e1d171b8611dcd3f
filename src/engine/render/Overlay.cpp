/*
 * Sorts 2D triangles into runs of one style each, then flattens the runs into a single index list
 * with one batch per run. Vertices go straight into a shared list, while indices wait in their run
 * until somebody reads. Additions and Clear only mark the flat lists as stale, and the next read
 * rebuilds them in place, so a reference from an earlier read then shows the new content.
 */
#include "engine/render/Overlay.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Pixels. A rasteriser rounds corners to a grid, so a triangle may reach a little past the box of its corners.
constexpr float Reach = 1;

}  // namespace

void Overlay::AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> corners,
                           std::span<const std::uint32_t> cornerIndices) {
    if (cornerIndices.empty()) return;
    Rect area{corners.front().position, corners.front().position};
    for (const OverlayVertex& corner : corners) area = {Min(area.min, corner.position), Max(area.max, corner.position)};
    area = {area.min - Vec2{Reach, Reach}, area.max + Vec2{Reach, Reach}};

    // The walk goes back from the newest run. Style is tested before overlap, as triangles
    // appended to a run still come after its own. Passing a run that overlaps would put the new
    // triangles beneath it, so the search stops there and a new run opens.
    std::size_t joined = runs.size();
    for (std::size_t later = runs.size(); later-- > 0;) {
        if (runs[later].style == style) {
            joined = later;
            break;
        }
        const std::vector<Rect>& drawn = runs[later].areas;
        if (std::any_of(drawn.begin(), drawn.end(), [&](const Rect& under) { return under.Overlaps(area); })) break;
    }
    if (joined == runs.size()) runs.push_back({style, {}, {}});
    Run& run = runs[joined];
    // Additions in a row, as of one shape, share a box.
    if (joined == lastRun && !run.areas.empty()) {
        Rect& latest = run.areas.back();
        // The grown box may cover ground that neither addition touches. That can cost an extra run
        // but never a wrong order.
        latest = {Min(latest.min, area.min), Max(latest.max, area.max)};
    } else {
        run.areas.push_back(area);
    }
    lastRun = joined;

    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // With 8 vertices stored before, a quad's 0, 1, 2, 0, 2, 3 become 8, 9, 10, 8, 10, 11.
    for (const std::uint32_t index : cornerIndices) run.indices.push_back(first + index);
    laidOut = false;
}

void Overlay::AddQuads(const OverlayStyle& style, std::span<const OverlayVertex> corners) {
    static constexpr std::uint32_t QuadIndices[] = {0, 1, 2, 0, 2, 3};
    // One to three vertices left over at the end are not drawn.
    for (std::size_t i = 0; i + 4 <= corners.size(); i += 4) AddTriangles(style, corners.subspan(i, 4), QuadIndices);
}

void Overlay::Clear() {
    vertices.clear();
    runs.clear();
    lastRun = 0;
    laidOut = false;
}

const std::vector<std::uint32_t>& Overlay::Indices() const {
    LayOut();
    return indices;
}

const std::vector<Overlay::Batch>& Overlay::Batches() const {
    LayOut();
    return batches;
}

void Overlay::LayOut() const {
    if (std::exchange(laidOut, true)) return;
    indices.clear();
    batches.clear();
    for (const Run& run : runs) {
        batches.push_back(
            {run.style, static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(run.indices.size())});
        indices.insert(indices.end(), run.indices.begin(), run.indices.end());
    }
}

}  // namespace engine
