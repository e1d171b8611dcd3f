#include "game/universal/RopeSpiral.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/math/Lanes.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

namespace Dorvu {

void RopeSpiral::OnStart() {
    GenerateRopeSegments();
    lineRenderer = Get<LineRenderer>();
    if (lineRenderer) lineRenderer->OnLayOut.Subscribe(this, &RopeSpiral::LayOut);
}

// The points are laid out only when the line is read to be drawn; the shift to the pin is taken now, as the frame
// places the rope.
void RopeSpiral::DrawRope() {
    if (ropeSegments.size() < 2) {
        Log::Error("Not enough control points to create a spiral cable.");
    } else if (lineRenderer) {
        drawnShift = ShiftToAnchor();
        lineRenderer->MarkStale();
    }
}

// The whole list is written anew, so the line's old one serves as the next.
void RopeSpiral::LayOut(std::vector<Vec3>& line) {
    LayOutPoints(drawnShift);
    line.swap(points);
}

// The simulation trails the first pin by up to a step; the whole cable is shifted to start on it.
Vec3 RopeSpiral::ShiftToAnchor() const {
    const Object* anchor = ropeSegments.empty() ? nullptr : PinOf(ropeSegments[0]);
    return anchor ? anchor->transform().Position() - DrawnPosition(ropeSegments[0]) : Vec3{};
}

const std::vector<RopeSpiral::CoilStep>& RopeSpiral::Coil() {
    if (coilTurns == spiralTurnsPerSegment && coilPoints == pointsPerSegment && coilRadius == spiralRadius) return coil;
    coilTurns = spiralTurnsPerSegment;
    coilPoints = pointsPerSegment;
    coilRadius = spiralRadius;
    coil.clear();
    for (int k = 0; k < pointsPerSegment; ++k) {
        const float factor = InverseLerp(0, pointsPerSegment - 1, k);
        const float angle = factor * spiralTurnsPerSegment * 2 * Pi;
        coil.push_back({spiralRadius * std::cos(angle), spiralRadius * std::sin(angle), factor});
    }
    return coil;
}

const std::vector<Vec3>& RopeSpiral::GetSpiralCablePositions() {
    LayOutPoints(ShiftToAnchor());
    return points;
}

void RopeSpiral::LayOutPoints(Vec3 shift) {
    // The turns of all segments come first: each is a long chain of sums, and none waits for another.
    const int links = std::max(Count(ropeSegments) - 1, 0);
    turns.resize(links);
    Vec3 start = links == 0 ? Vec3{} : DrawnPosition(ropeSegments[0]);
    for (int i = 0; i < links; ++i) {
        const Vec3 end = DrawnPosition(ropeSegments[i + 1]), along = end - start;
        turns[i] = {start + shift, along.Length(), Quat::LookRotation(along.Normalized())};
        start = end;
    }

    // Every frame, for every point of every cable: the turn is done four lanes at a time, to the same bits.
    const std::vector<CoilStep>& steps = Coil();
    points.resize(steps.size() * links);
    Vec3* point = points.data();
    for (const SegmentTurn& turn : turns) {
        const lanes::Lanes axis = lanes::Load(turn.facing), w = lanes::Splat(turn.facing.w);
        const lanes::Lanes origin = lanes::Load(turn.origin);
        // Across stays as it is (a product with one is exact); along is the share of the length.
        const lanes::Lanes stretch{1, 1, turn.length, 0};
        for (const CoilStep& step : steps) {
            lanes::Lanes across;
            static_assert(sizeof(CoilStep) == sizeof(across));
            std::memcpy(&across, &step, sizeof(across));
            *point++ = lanes::ToVec3(origin + lanes::Turn(axis, w, across * stretch));
        }
    }
}

}  // namespace Dorvu
