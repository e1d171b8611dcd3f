// Lets the particle system on its object fire and rest by turns.
#pragma once

#include "engine/render/ParticleSystem.h"

namespace Dorvu {

class FireworkSpawner : public engine::Component {
public:
    float rate = 1;      // emissions a second while it fires
    float onTime = 15;   // s
    float offTime = 10;  // s

    void OnStart() override {
        if (const auto particles = Get<engine::ParticleSystem>()) Start(Cycle(particles));
    }

private:
    engine::Routine Cycle(engine::Ref<engine::ParticleSystem> particles) {
        while (true) {
            particles->emissionRate = rate;
            co_await engine::Seconds(onTime);
            particles->emissionRate = 0;
            co_await engine::Seconds(offTime);
        }
    }
};

}  // namespace Dorvu
