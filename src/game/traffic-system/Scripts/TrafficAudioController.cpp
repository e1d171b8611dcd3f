/*
 * Plays a traffic vehicle's engine, pass-by and horn sounds through three sources that share one
 * mixer group. The volumes and thresholds are read from the traffic manager at each call, so
 * changed settings count at once.
 */
#include "game/traffic-system/Scripts/TrafficAudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/math/Random.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"

using namespace engine;

namespace Dorvu {
namespace {

// Needs a living TrafficManager, as the instance is not checked.
const VehicleAudioClass& Settings() {
    return TrafficManager::Instance()->vehicleAudio;
}

void PlayAny(AudioSource& source, const TrafficAudioController::Clips& clips) {
    if (clips.empty()) return;
    source.clip = Random::Stream().Pick(clips);
    source.Play();
}

}  // namespace

void TrafficAudioController::OnCreate() {
    for (const auto& source : {engineAudioSource, passByAudioSource, hornAudioSource}) source->group = audioMixerGroup;
}

void TrafficAudioController::Play() {
    if (Settings().enableEngineAudio) engineAudioSource->Play();
}

void TrafficAudioController::Stop() {
    if (!Settings().enableEngineAudio) return;
    engineAudioSource->Stop();
    passByAudioSource->Stop();
}

void TrafficAudioController::UpdateAudios(float currentSpeed, float maxSpeed) {
    const VehicleAudioClass& settings = Settings();
    if (!settings.enableEngineAudio) return;
    // The volume follows the share of top speed: with a range of 0.2 to 0.8, 50 out of 100 km/h
    // gives 0.5. The maximum must not be zero.
    engineAudioSource->volume =
        Lerp(settings.engineVolumeRange.x, settings.engineVolumeRange.y, currentSpeed / maxSpeed);
}

void TrafficAudioController::PlayPassByAudio(const PlayerInTraffic& player) {
    const float speed = trafficVehicleAI->SpeedInKph();
    if (speed <= Settings().passByAudioMinimumSpeed || passByAudioSource->IsPlaying()) return;
    const Transform& listener = player.transform();
    const bool ahead = Angle(listener.Forward(), transform().Position() - listener.Position()) < TRIGGER_ANGLE;
    // Outside the angle the vehicle must be faster by more than the set difference. If that is 30,
    // a vehicle at 90 is heard by a player at 50 but not by one at 70.
    if (ahead || speed - player.speedInKph > Settings().passByAudioMinimumSpeedDifference) {
        PlayAny(*passByAudioSource, passByClips);
    }
}

void TrafficAudioController::PlayHornAudio() {
    if (hornAudioSource->IsPlaying()) return;
    const VehicleCategory category = trafficVehicleAI->aiConfig.category;
    // A vehicle whose category is in no set stays silent, as does one whose set has no clips.
    const HornData* horn = FindIf(horns, [&](const HornData& set) { return LiesWithin(category, set.categories); });
    if (horn) PlayAny(*hornAudioSource, horn->clips);
}

}  // namespace Dorvu
