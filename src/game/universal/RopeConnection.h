// Measures the velocity of the object that a rope hangs from.
#pragma once

#include "engine/core/Time.h"
#include "game/universal/Rope.h"

namespace Dorvu {

class RopeConnection : public engine::Component {
public:
    float ropeConnectionPoint = 0;
    engine::Vec3 currentVelocity;  // m/s
    engine::Ref<engine::Object> target;
    engine::Ref<Rope> rope;

    // The rope holds its own pins, so nothing is left to do here.
    void EnforceConnection() {}

    void OnStart() override {
        target = object();
        rope = Get<Rope>();
        _lastPosition = transform().Position();
    }
    void OnUpdate() override {
        const engine::Vec3 position = transform().Position();
        if (engine::Time::Delta() > 0) currentVelocity = (position - _lastPosition) / engine::Time::Delta();
        _lastPosition = position;
    }

    void Fields(auto& a) { a("ropeConnectionPoint", ropeConnectionPoint); }

private:
    engine::Vec3 _lastPosition;
};

}  // namespace Dorvu
