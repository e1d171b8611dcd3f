// The sounds that a vehicle makes by itself, through the mixer's "Engine" group. Any source may be missing.
#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
struct Collision;
}  // namespace engine

namespace vehicle_physics {

class VehicleController;

struct SoundClips {
    std::shared_ptr<engine::AudioClip> horn{}, crash{}, skid{}, engineLoop{};
};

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

    // Makes a source below the vehicle for each clip that is given.
    void AddSources(engine::Object& root, const SoundClips& clips);
    void Update(const VehicleController& vehicle, float dt);
    void PlayCrash(const engine::Collision& collision);
    void Silence();

private:
    float skidLevel = 0;
    float lastCrashTime = -1;
};

}  // namespace vehicle_physics
