// A chain of points under gravity (Verlet integration), held at its length and pinned to moving objects.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/math/Curve.h"

namespace Dorvu {

class Rope : public engine::Component {
public:
    enum class RopeInterpolation { None, Interpolate };

    struct RopeSegment {
        engine::Vec3 currentPosition, oldPosition, interpolatedPosition;  // in the world
        int connectionIndex = -1;                                         // of the pin that holds it

        explicit RopeSegment(engine::Vec3 position)
            : currentPosition(position), oldPosition(position), interpolatedPosition(position) {}
        bool IsConnected() const { return connectionIndex != -1; }
    };
    struct InternalRopeConnection {
        engine::Ref<engine::Object> target;
        float ropeConnectionPoint = 0;  // from 0 at the first segment to 1 at the last
    };

    // A change of these three needs a new GenerateRopeSegments.
    int segmentCount = 5;
    float segmentLength = 0.5f;  // m
    std::vector<InternalRopeConnection> connections;

    float gravityScale = 1;
    float dumpingFactor = 0.98f;  // the share of its velocity that a segment keeps in each step
    RopeInterpolation interpolation = RopeInterpolation::None;
    int constraintIterations = 5;
    engine::Curve massCurve = engine::Curve::Constant(1);  // a factor on gravity, along the rope
    bool collisions = false;
    engine::LayerMask collisionLayer = engine::AllLayers;
    int maxCollisions = 8;         // for each segment
    float collisionRadius = 0.1f;  // m
    float stiffness = 1;           // the share of a length's error that one pass corrects

    // For previews while authoring; they have no effect in the game.
    bool simulateInEditor = true, drawSegmentLineGizmos = true, drawDistancesBetweenSegments = true,
         drawSegmentPointGizmos = true, drawSegmentCollisionGizmos = true;
    int debugSimulationRate = 120;

    std::vector<RopeSegment> ropeSegments;

    // Hanging straight down from its object.
    void GenerateRopeSegments();
    void SimulateRope(float deltaTime);
    void ApplyConstraints();
    void ApplyCollisions();
    void ApplySelfCollisions();
    void ApplyInterpolation();
    // Where to draw a segment.
    engine::Vec3 GetSegmentPosition(int index) const;

    void OnStart() override { GenerateRopeSegments(); }
    virtual void DrawRope() {}
    void OnPhysicsStep() override;
    void OnUpdate() override;

    void Fields(auto& a) {
        a("segmentCount", segmentCount)("segmentLength", segmentLength)("gravityScale", gravityScale);
        a("dumpingFactor", dumpingFactor)("interpolation", interpolation)("constraintIterations", constraintIterations);
        a("collisions", collisions)("collisionLayer", collisionLayer)("maxCollisions", maxCollisions);
        a("collisionRadius", collisionRadius)("stiffness", stiffness);
        a("simulateInEditor", simulateInEditor)("debugSimulationRate", debugSimulationRate);
        a("drawSegmentLineGizmos", drawSegmentLineGizmos)("drawSegmentPointGizmos", drawSegmentPointGizmos);
        a("drawDistancesBetweenSegments", drawDistancesBetweenSegments);
        a("drawSegmentCollisionGizmos", drawSegmentCollisionGizmos);
    }

protected:
    // Null for a free segment, and for one whose pin has been destroyed.
    const engine::Object* PinOf(const RopeSegment& segment) const;
    // Where to draw a segment that is known to be there.
    engine::Vec3 DrawnPosition(const RopeSegment& segment) const {
        return interpolation == RopeInterpolation::Interpolate ? segment.interpolatedPosition : segment.currentPosition;
    }

private:
    engine::Vec3 Separation(engine::Vec3 away) const;
    void ReadPins();
    // Brings segment `index` and the next back to their length.
    void Constrain(int index);
    void ApplyConstraintPasses();

    std::vector<char> pinned;  // for each segment, whether a pin holds it
};

ENUM_NAMES(Rope::RopeInterpolation, None, Interpolate)

}  // namespace Dorvu
