// A smooth open curve through control points, measured in metres. Its object may be moved and turned, not scaled.
#pragma once

#include "engine/core/Component.h"
#include "packages/spline/ControlPoint.h"

namespace spline {

enum class Space { Local, World };

// Parameters run evenly from 0 at the start to 1 at the end. Distances and parameters are clamped to the curve.
class Spline : public engine::Component {
public:
    float sampleSpacing = 2;  // m, at most

    // Raised when it becomes dirty, and again when it has been refreshed.
    engine::Event<> onChanged;

    // In local space. Without a heading the curve takes one from the neighbouring points.
    ControlPoint& AddPoint(engine::Vec3 position, std::optional<engine::Vec3> heading = {});
    engine::Ref<ControlPoint> FirstPoint() const;
    engine::Ref<ControlPoint> LastPoint() const;

    // Dirty from a change until the next frame or the next question below, whichever comes first.
    bool IsDirty() const { return dirty; }
    // Whether it has been sampled with two points or more.
    bool IsInitialized() const { return !samples.empty(); }
    void Refresh();

    float Length();
    // From start to end; three or more once it is initialised.
    std::vector<engine::Vec3> Samples(Space space);
    float NearestParameter(engine::Vec3 worldPosition);
    float DistanceAt(float parameter) { return engine::Clamp01(parameter) * Length(); }
    // Both in local space.
    engine::Vec3 PointAt(float distance) { return SampleAt(distance).position; }
    engine::Vec3 HeadingAt(float distance) { return SampleAt(distance).heading.Normalized(); }
    // In the world, facing along the curve.
    engine::Pose PoseAt(float distance);

    void OnCreate() override { Refresh(); }

private:
    struct Sample {
        engine::Vec3 position, heading;
    };

    engine::Vec3 HeadingOfPoint(int index) const;
    std::vector<Sample> Trace() const;
    void Resample(const std::vector<Sample>& trace);
    Sample SampleAt(float distance);
    // Facing along a heading in local space.
    engine::Quat LookAlong(engine::Vec3 heading);

    std::vector<std::unique_ptr<ControlPoint>> points;
    std::vector<Sample> samples;  // evenly spaced, so that a lookup needs no search
    float length = 0;
    bool dirty = false;
    // Vehicles on a straight stretch ask for the same heading, to the bit, frame after frame.
    engine::Vec3 lastHeading;
    engine::Quat lastLook = engine::Quat::LookRotation(lastHeading);
};

}  // namespace spline
