/*
 * Drives a vehicle's horn, skid, engine and crash sounds. AddSources creates a source for each
 * clip given, and the later steps skip those left empty. Update then starts, stops and tunes the
 * loops from the vehicle's input, wheels and engine, while PlayCrash fires single shots on
 * collisions. Silence stops the loops, and the next Update may start them again.
 */
#include "packages/vehicle_physics/Sounds.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

namespace vehicle_physics {
namespace {

constexpr float NearDistance = 8, FarDistance = 120;  // m
constexpr float SkidFadeSeconds = 0.15f;
constexpr float LowestSkidPitch = 0.85f, HighestSkidPitch = 1.1f;
constexpr float IdleVolumeShare = 0.6f;
// Closing speeds in m/s: the softest knock that is heard, and a crash at full volume.
constexpr float SoftestCrash = 1.5f, HardestCrash = 16;
constexpr float QuietestCrash = 0.2f;
constexpr float CrashPause = 0.25f;  // s

Ref<AudioSource> AddSource(Object& root, const char* name, const std::shared_ptr<AudioClip>& clip, bool loop) {
    if (!clip) return {};
    auto& source = root.AddChild(name).Add<AudioSource>();
    // A car's own sounds follow the player's car volume, like its engine.
    source.group = AudioMixer::Group("Engine");
    source.clip = clip;
    source.loop = loop;
    source.spatialBlend = 1;
    source.minDistance = NearDistance;
    source.maxDistance = FarDistance;
    return source;
}

void SetPlaying(const Ref<AudioSource>& source, bool playing) {
    // Acts only on a change, so that calling it every frame does not start a playing loop over.
    if (!source || source->IsPlaying() == playing) return;
    if (playing) {
        source->Play();
    } else {
        source->Stop();
    }
}

}  // namespace

void Sounds::AddSources(Object& root, const SoundClips& clips) {
    horn = AddSource(root, "HornSound", clips.horn, true);
    crash = AddSource(root, "CrashSound", clips.crash, false);
    skid = AddSource(root, "SkidSound", clips.skid, true);
    engineLoop = AddSource(root, "EngineLoop", clips.engineLoop, true);
}

void Sounds::Update(const VehicleController& vehicle, float dt) {
    // Sound goes on while the game is paused, and a frozen slide should not squeal through the pause menu.
    const bool paused = Time::Scale() == 0;
    SetPlaying(horn, vehicle.input.horn && !paused);

    float loudest = 0;
    for (const Ref<Wheel>& wheel : vehicle.wheels) loudest = std::max(loudest, wheel->SkidIntensity());
    // The loudest wheel sets the target, and a full swing takes 0.15 s. The loop plays until the
    // level reaches 0, so a skid fades out instead of cutting off.
    skidLevel = MoveTowards(skidLevel, loudest, dt / SkidFadeSeconds);
    SetPlaying(skid, skidLevel > 0 && !paused);
    if (skid) {
        skid->volume = skidVolume * skidLevel;
        skid->pitch = Lerp(LowestSkidPitch, HighestSkidPitch, skidLevel);
    }

    const Engine& motor = vehicle.engine;
    SetPlaying(engineLoop, motor.IsRunning() && !paused);
    if (engineLoop) {
        // Load sets the volume and revs set the pitch. With the defaults, no load gives 0.3, and
        // revs halfway from idle to limiter give a pitch of 1.2.
        engineLoop->volume = engineVolume * Lerp(IdleVolumeShare, 1, motor.Load());
        engineLoop->pitch =
            Lerp(idlePitch, limiterPitch, InverseLerp(motor.idleRpm, motor.limiterRpm, motor.OutputRpm()));
    }
}

void Sounds::PlayCrash(const Collision& collision) {
    if (!crash || collision.contacts.empty() || Time::Now() - lastCrashTime < CrashPause) return;
    // Only the speed along the contact normal counts, so scraping along a wall is quieter than
    // driving into it.
    const float closing = std::abs(Dot(collision.relativeVelocity, collision.contacts.front().normal));
    if (closing < SoftestCrash) return;
    // Set only for a knock that is heard, so a soft touch does not hold back a real crash just
    // after it.
    lastCrashTime = Time::Now();
    // Closing at 8.75 m/s is halfway through the range and plays at 0.6.
    crash->PlayOneShot(crash->clip, Lerp(QuietestCrash, 1, InverseLerp(SoftestCrash, HardestCrash, closing)));
}

void Sounds::Silence() {
    // Without this, the next Update would take up the old skid where it left off. A crash already
    // sounding is left to ring out.
    skidLevel = 0;
    for (const Ref<AudioSource>& source : {horn, skid, engineLoop}) SetPlaying(source, false);
}

}  // namespace vehicle_physics
