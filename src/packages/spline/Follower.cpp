/*
 * Advances a distance by speed and frame time, poses the object there, and signals the end once
 * until a new spline or position clears the arrival.
 */
#include "packages/spline/Follower.h"

#include "engine/core/Time.h"
#include "packages/spline/Spline.h"

using namespace engine;

namespace spline {

void Follower::SetSpline(Ref<Spline> value) {
    spline = std::move(value);
    arrived = false;
}

float Follower::RelativePosition() const {
    return spline ? InverseLerp(0, spline->Length(), position) : 0;
}

void Follower::SetAbsolutePosition(float metres) {
    if (!spline) return;
    position = Clamp(metres, 0.0f, spline->Length());
    arrived = false;
    transform().SetPose(spline->PoseAt(position));
}

void Follower::OnUpdate() {
    const float travel = speed * Time::Delta();
    if (!spline || travel == 0 || (arrived && travel > 0)) return;
    // Taken before the position is clamped: at 98 m of 100, a step of 5 leaves 3.
    const float overshoot = position + travel - spline->Length();
    SetAbsolutePosition(position + travel);
    if (overshoot < 0) return;

    // Set before the event, because a handler's setters clear it to ask for the remaining step.
    arrived = true;
    onEndReached.Raise();
    // Carrying the rest of the step over to the next spline keeps the motion even.
    if (!arrived && IsActiveAndEnabled()) SetAbsolutePosition(position + overshoot);
}

}  // namespace spline
