// The smoke and the dark marks that a vehicle's sliding tyres leave.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace vehicle_physics {

class VehicleController;

class SkidEffects : public engine::Component {
public:
    engine::Ref<VehicleController> vehicle;
    engine::Ref<engine::ParticleSystem> smoke;
    engine::Ref<engine::TrailRenderer> marks;
    float puffsPerSecond = 50;  // for each wheel in a full slide

    // Adds one, with its renderers, below the vehicle.
    static SkidEffects& AddTo(VehicleController& vehicle);

    void OnUpdate() override;

private:
    struct Track {
        engine::TrailRenderer::Strip strip{};
        float puffsOwed = 0;
    };

    std::vector<Track> tracks;
    // Its own, so that smoke never changes what the game draws by chance.
    engine::RandomStream random{Id()};
};

}  // namespace vehicle_physics
