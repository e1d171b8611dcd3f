// Moves its object along a spline at a given speed, facing the way it goes.
#pragma once

#include "engine/core/Component.h"

namespace spline {

class Spline;

class Follower : public engine::Component {
public:
    // Whatever reads the object's pose in the same frame sees the new one.
    static constexpr int ExecutionOrder = -10;

    float speed = 0;  // m/s

    // Once for each arrival. A handler may give the follower another spline, or deactivate it.
    engine::Event<> onEndReached;

    const engine::Ref<Spline>& GetSpline() const { return spline; }
    // Keeps the position, so set that next.
    void SetSpline(engine::Ref<Spline> value);
    // Metres from the start.
    float AbsolutePosition() const { return position; }
    // 0..1
    float RelativePosition() const;
    // Moves the object at once, even while it is inactive.
    void SetAbsolutePosition(float metres);

    void OnUpdate() override;

private:
    engine::Ref<Spline> spline;
    float position = 0;
    bool arrived = false;
};

}  // namespace spline
