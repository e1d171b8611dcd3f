#include "game/universal/Rope.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Lanes.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace Dorvu {
namespace {

// Closer than this there is no telling which way is out.
constexpr float TouchingDistance = 0.0001f;

bool CheckIndex(const std::vector<Rope::RopeSegment>& segments, int index) {
    if (!InRange(segments, index)) Log::Error("Index out of bounds for rope segments.");
    return InRange(segments, index);
}

}  // namespace

void Rope::GenerateRopeSegments() {
    ropeSegments.clear();
    for (int i = 0; i < segmentCount; ++i) {
        ropeSegments.emplace_back(transform().Position() + Vec3::Down * (segmentLength * i));
    }
    for (int pin = 0; pin < Count(connections); ++pin) {
        const int index = RoundToInt(connections[pin].ropeConnectionPoint * (Count(ropeSegments) - 1));
        if (CheckIndex(ropeSegments, index)) ropeSegments[index].connectionIndex = connections[pin].target ? pin : -1;
    }
}

const Object* Rope::PinOf(const RopeSegment& segment) const {
    return InRange(connections, segment.connectionIndex) ? connections[segment.connectionIndex].target.Get() : nullptr;
}

void Rope::OnPhysicsStep() {
    SimulateRope(Time::PhysicsStep);
}

void Rope::OnUpdate() {
    if (interpolation == RopeInterpolation::Interpolate) ApplyInterpolation();
    DrawRope();
}

void Rope::SimulateRope(float deltaTime) {
    const Vec3 fall = Physics::Gravity * deltaTime * deltaTime * gravityScale;
    // The pins are read on the way, for the passes below.
    pinned.resize(ropeSegments.size());
    for (int i = 0; i < Count(ropeSegments); ++i) {
        RopeSegment& segment = ropeSegments[i];
        const Vec3 velocity = (segment.currentPosition - segment.oldPosition) * dumpingFactor;
        segment.oldPosition = segment.currentPosition;
        const Object* pin = PinOf(segment);
        pinned[i] = pin != nullptr;
        if (pin) {
            segment.currentPosition = pin->transform().Position();
        } else {
            segment.currentPosition += velocity + fall * massCurve.Evaluate(InverseLerp(0, Count(ropeSegments) - 1, i));
        }
    }
    if (!collisions) return ApplyConstraintPasses();
    for (int pass = 0; pass < constraintIterations; ++pass) {
        ApplyConstraints();
        ApplyCollisions();
        ApplySelfCollisions();
    }
}

void Rope::ReadPins() {
    pinned.resize(ropeSegments.size());
    for (int i = 0; i < Count(ropeSegments); ++i) pinned[i] = PinOf(ropeSegments[i]) != nullptr;
}

// In lanes, with the sums of Vec3's own Normalized and Length in their order, so that the bits are the same.
void Rope::Constrain(int index) {
    RopeSegment &a = ropeSegments[index], &b = ropeSegments[index + 1];
    const lanes::Lanes from = lanes::Load(a.currentPosition), to = lanes::Load(b.currentPosition);
    const lanes::Lanes between = from - to, squares = between * between;
    const float length = std::sqrt(squares[0] + squares[1] + squares[2]);
    const lanes::Lanes direction = length > TinyLength ? between / lanes::Splat(length) : lanes::Lanes{};
    const lanes::Lanes change = direction * lanes::Splat(length - segmentLength) * lanes::Splat(stiffness);
    if (!pinned[index]) a.currentPosition = lanes::ToVec3(from - change * 0.5f);
    if (!pinned[index + 1]) b.currentPosition = lanes::ToVec3(to + (pinned[index] ? change : change * 0.5f));
}

void Rope::ApplyConstraints() {
    ReadPins();
    for (int i = 0; i + 1 < Count(ropeSegments); ++i) Constrain(i);
}

// A pass moves the segments one after another, and the next pass needs of them only those up to one ahead of where it
// is. So the passes run together, each two segments behind the one before: the same sums on the same values, but with
// several chains of them under way at once instead of one long chain.
void Rope::ApplyConstraintPasses() {
    constexpr int Lag = 2;
    const int links = Count(ropeSegments) - 1;
    for (int turn = 0; turn < links + Lag * (constraintIterations - 1); ++turn) {
        // The passes that have a link at this turn: those begun by now and not yet through.
        const int first = std::max(0, (turn - links + Lag) / Lag),
                  last = std::min(constraintIterations - 1, turn / Lag);
        for (int pass = first; pass <= last; ++pass) Constrain(turn - Lag * pass);
    }
}

// The move along `away` that brings it to the collision radius; none when it is that long already.
Vec3 Rope::Separation(Vec3 away) const {
    const float distance = away.Length();
    return distance > TouchingDistance && distance < collisionRadius ? away / distance * (collisionRadius - distance)
                                                                     : Vec3{};
}

void Rope::ApplyCollisions() {
    for (int i = 1; i + 1 < Count(ropeSegments); ++i) {
        Vec3& position = ropeSegments[i].currentPosition;
        const auto hits = Physics::OverlapSphere(position, collisionRadius, {collisionLayer, Triggers::Ignore});
        for (int hit = 0; hit < Count(hits) && hit < maxCollisions; ++hit) {
            position += Separation(position - hits[hit]->ClosestPoint(position));
        }
    }
}

void Rope::ApplySelfCollisions() {
    for (int i = 1; i + 1 < Count(ropeSegments); ++i) {
        for (int j = i + 2; j + 1 < Count(ropeSegments); ++j) {
            Vec3 &a = ropeSegments[i].currentPosition, &b = ropeSegments[j].currentPosition;
            const Vec3 correction = Separation(a - b) * 0.5f;
            a += correction;
            b -= correction;
        }
    }
}

void Rope::ApplyInterpolation() {
    for (RopeSegment& segment : ropeSegments) {
        segment.interpolatedPosition = Lerp(segment.oldPosition, segment.currentPosition, Time::StepFraction());
    }
}

Vec3 Rope::GetSegmentPosition(int index) const {
    return CheckIndex(ropeSegments, index) ? DrawnPosition(ropeSegments[index]) : Vec3{};
}

}  // namespace Dorvu
