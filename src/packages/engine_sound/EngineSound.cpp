/*
 * Mixes a car's sound from loops that keep playing and are shaped by volume and pitch. EngineSound
 * creates a pair of loops for each layer speed, one under load and one coasting, plus reverse and
 * wind, and sets their levels in its late update from the revs, the pedal and its own movement.
 * Add-ons look up the EngineSound above them when created and read its state in their updates, so
 * they need one among their parents.
 */
#include "packages/engine_sound/EngineSound.h"

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

using namespace engine;

namespace engine_sound {
namespace {

constexpr float Earshot = 120;  // m
constexpr float LowestRpm = 400;
constexpr float LoadRate = 9;  // a second
constexpr float CoastingVolume = 0.55f;
constexpr float FullWindSpeed = 70;   // m/s
constexpr float TeleportSpeed = 200;  // m/s

AudioSource& Loop(AudioSource& source, std::shared_ptr<AudioClip> clip) {
    source.clip = std::move(clip);
    source.loop = source.playOnEnable = true;
    source.volume = 0;
    source.Play();
    return source;
}

}  // namespace

AudioSource& EngineSound::Place(AudioSource& source) {
    source.group = AudioMixer::Group("Engine");
    source.spatialBlend = 1;
    source.minDistance = 8;
    source.maxDistance = Earshot;
    return source;
}

void EngineSound::OnCreate() {
    Object& speakers = object().AddChild("Layers");
    const auto add = [&](std::shared_ptr<AudioClip> clip) -> AudioSource& {
        return Loop(Place(speakers.Add<AudioSource>()), std::move(clip));
    };
    for (int layer = 0; layer < Count(LayerRpms); ++layer) {
        pulling[layer] = add(EngineLoop(voice, LayerRpms[layer], true));
        coasting[layer] = add(EngineLoop(voice, LayerRpms[layer], false));
    }
    reverse = add(reverseClip);
    wind = add(windClip);
    wind->group = AudioMixer::Group("Other");
}

// Neighbours cross over by octaves, and the shares add up to 1.
float EngineSound::LayerShare(int layer, float rpm) const {
    const auto risen = [&](int upper) {
        if (!InRange(LayerRpms, upper) || upper == 0) return upper == 0 ? 1.0f : 0.0f;
        return SmoothStep(0, 1, InverseLerp(std::log(LayerRpms[upper - 1]), std::log(LayerRpms[upper]), std::log(rpm)));
    };
    // Each layer keeps what the next has not yet taken. Near 1833 rpm, halfway between 1200 and
    // 2800 in octaves, risen gives 1, 0.5 and 0 for layers 0 to 2, so the shares are 0.5, 0.5 and
    // 0.
    return risen(layer) - risen(layer + 1);
}

bool EngineSound::IsInEarshot() const {
    const auto ears = audioListener && audioListener->IsActiveAndEnabled() ? audioListener : AudioListener::Active();
    return !ears || Distance(ears->transform().Position(), transform().Position()) < Earshot;
}

void EngineSound::OnLateUpdate() {
    load = MoveTowards(load, gasPedalPressed ? 1 : 0, LoadRate * Time::Delta());
    // The floor keeps the logarithm in LayerShare finite and the pitch above zero when the engine
    // stands still.
    const float rpm = std::max(currentRpm, LowestRpm);
    const float loudness = IsInEarshot() ? volume * Lerp(0.5f, 1, RevShare()) : 0;
    for (int layer = 0; layer < Count(LayerRpms); ++layer) {
        // The loops are unrelated in phase, so it is their powers that add.
        const float share = LayerShare(layer, rpm);
        pulling[layer]->volume = loudness * std::sqrt(share * load);
        coasting[layer]->volume = loudness * std::sqrt(share * (1 - load)) * CoastingVolume;
        // At 2100 rpm, before the multiplier, the 1200 loop plays at 1.75 and the 2800 loop at
        // 0.75, so both sound at the same engine speed.
        pulling[layer]->pitch = coasting[layer]->pitch = rpm / LayerRpms[layer] * pitchMultiplier;
    }
    // Comes before the reverse sound, which uses the speed updated here.
    UpdateWind();
    reverse->volume = isReversing ? 0.12f * Clamp01(speed / 5) : 0;
    reverse->pitch = 0.3f + RevShare();
}

void EngineSound::UpdateWind() {
    const Vec3 position = transform().Position();
    const float moved = Distance(position, lastPosition.value_or(position));
    lastPosition = position;
    // A frame of 0.02 s accepts less than 4 m of movement; a longer jump leaves the speed as it
    // was. When no time has passed the test fails as well, which avoids dividing by zero.
    if (moved < TeleportSpeed * Time::Delta()) speed = Lerp(speed, moved / Time::Delta(), 4 * Time::Delta());
    const float strength = Clamp01(speed / FullWindSpeed);
    wind->volume = 0.7f * Square(strength);
    wind->pitch = 0.8f + 0.6f * strength;
}

void AddOn::OnCreate() {
    engineSound = GetInParents<EngineSound>(Inactive::Include);
    source = EngineSound::Place(object().GetOrAdd<AudioSource>());
    if (loopClip) Loop(*source, loopClip);
}

void MufflerCrackle::OnUpdate() {
    constexpr float CracklingRevs = 0.55f, OverrunSeconds = 0.8f;
    if (engineSound->gasPedalPressed) {
        // Set again on each frame of throttle, so the pops depend on the revs just before release:
        // above 3850 with the default limit of 7000.
        overrunLeft = engineSound->RevShare() > CracklingRevs ? OverrunSeconds : 0;
        return;
    }
    overrunLeft -= Time::Delta();
    untilNextPop -= Time::Delta();
    if (overrunLeft <= 0 || untilNextPop > 0 || pops.empty()) return;
    untilNextPop = Random::Range(0.05f, 0.22f);
    source->pitch = Random::Range(0.85f, 1.2f);
    source->PlayOneShot(Random::Stream().Pick(pops), volume * Random::Range(0.5f, 1.0f));
}

void Turbocharger::OnCreate() {
    AddOn::OnCreate();
    valve = EngineSound::Place(object().Add<AudioSource>());
}

void Turbocharger::OnUpdate() {
    constexpr float SpoolUpRate = 1.3f, SpoolDownRate = 3, BlowOffBoost = 0.45f;
    const bool onGas = engineSound->gasPedalPressed;
    // Holds for the one frame in which the pedal is let go; boost still has its value from before
    // the release.
    if (std::exchange(wasOnGas, onGas) && !onGas && boost > BlowOffBoost)
        valve->PlayOneShot(blowOff, 3 * volume * boost);
    const float target = onGas ? InverseLerp(0.25f, 0.9f, engineSound->RevShare()) : 0;
    boost = MoveTowards(boost, target, (target > boost ? SpoolUpRate : SpoolDownRate) * Time::Delta());
    source->volume = volume * boost;
    source->pitch = 0.9f + 1.6f * boost;
}

void Supercharger::OnUpdate() {
    source->volume = volume * engineSound->RevShare() * Lerp(0.3f, 1, engineSound->Load());
    source->pitch = 0.2f + 1.3f * engineSound->RevShare();
}

}  // namespace engine_sound
