// A traffic vehicle's three sounds: its engine, the rush as it passes a player, and its horn.
#pragma once

#include "engine/core/Component.h"
#include "game/traffic-system/Scripts/TrafficTypes.h"
#include "game/universal/FieldMarkers.h"

namespace engine {
class AudioClip;
class AudioSource;
struct AudioMixerGroup;
}  // namespace engine

namespace Dorvu {

class PlayerInTraffic;
class TrafficVehicleAI;

class TrafficAudioController : public engine::Component {
public:
    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

    struct HornData {
        EnumFlagsField<VehicleCategory> categories{};
        Clips clips;
    };

    // Within so many degrees of a player's heading, a vehicle is heard passing whatever the player's speed.
    static constexpr int TRIGGER_ANGLE = 45;

    engine::Ref<TrafficVehicleAI> trafficVehicleAI;
    const engine::AudioMixerGroup* audioMixerGroup = nullptr;
    engine::Ref<engine::AudioSource> engineAudioSource, passByAudioSource, hornAudioSource;
    Clips passByClips;
    std::vector<HornData> horns;  // the first that serves the vehicle's category counts

    void Play();
    void Stop();
    // Both in km/h.
    void UpdateAudios(float currentSpeed, float maxSpeed);
    void PlayPassByAudio(const PlayerInTraffic& player);
    void PlayHornAudio();

    void OnCreate() override;
};

}  // namespace Dorvu
