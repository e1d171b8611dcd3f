// The sounds that a vehicle makes by itself. Any source may be missing.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
struct Collision;
}  // namespace engine

namespace vehicle_physics {

class VehicleController;

class Sounds {
public:
    engine::Ref<engine::AudioSource> horn;
    // On an object of its own.
    engine::Ref<engine::AudioSource> crash;
    // The volume and pitch of these two loops are set anew early in every frame.
    engine::Ref<engine::AudioSource> skid;
    engine::Ref<engine::AudioSource> engineLoop;  // for a vehicle without a richer engine sound

    float skidVolume = 1, engineVolume = 0.5f;
    float idlePitch = 0.7f, limiterPitch = 1.7f;

    void Update(const VehicleController& vehicle, float dt);
    void PlayCrash(const engine::Collision& collision);

private:
    float skidLevel = 0;
    float lastCrashTime = -1;
};

}  // namespace vehicle_physics
