/*
 * Synthesises engine loops from a voice's numbers. EngineLoop asks for a cached clip and otherwise
 * describes a new one: AddFirings lays down the raw pressure pulses, then Exhaust filters,
 * distorts and levels them in place.
 */
#include "packages/engine_sound/EngineVoice.h"

#include <fmt/core.h>

#include "engine/audio/Synth.h"
#include "engine/math/Random.h"
#include "engine/storage/Resources.h"

using namespace engine;
using namespace engine::synth;

namespace engine_sound {
namespace {

constexpr float LoopSeconds = 0.8f;

// Each firing is a puff of pressure with a burst of turbulence on it, and no two are quite alike.
void AddFirings(Wave& wave, const EngineVoice& voice, int cycles, bool underLoad) {
    RandomStream random(cycles);
    const int firings = cycles * static_cast<int>(voice.pulses.size());
    const float spacing = static_cast<float>(wave.size()) / firings;  // samples
    const float width = spacing * (underLoad ? voice.pulseWidth : 0.28f), turbulence = underLoad ? 0.3f : 0.16f;
    for (int firing = 0; firing < firings; ++firing) {
        const float strength = voice.pulses[firing % voice.pulses.size()] * random.Range(0.88f, 1.12f);
        const float start = (firing + random.Range(0.0f, 0.03f)) * spacing;
        // A pulse that runs past the end of the wave wraps round to its start, so the loop closes
        // without a gap.
        for (int frame = CeilToInt(start); frame < start + 2 * spacing; ++frame) {
            // The curve age * exp(1 - age) peaks at 1 when age is 1, so width is the time from a
            // pulse's start to its peak. Two spacings on, with a pulse width of 0.16, it is down
            // to about 0.0001.
            const float age = (frame - start) / width;
            wave[frame % wave.size()] +=
                strength * age * std::exp(1 - age) * (1 + turbulence * random.Range(-1.0f, 1.0f));
        }
    }
}

// The pipe rings and rasps, and the silencer rounds it off; the intake's roar comes in past the silencer.
void Exhaust(Wave& wave, const EngineVoice& voice, bool underLoad) {
    Filter rumble(28), pipe(voice.pipeHertz, 2.2f), overtone(voice.pipeHertz * voice.overtoneRatio, 2.5f),
        rasp(voice.raspHertz, 1.6f), intake(voice.intakeHertz, 2);
    const float raspShare = voice.rasp * (underLoad ? 3.0f : 0.9f), intakeShare = underLoad ? voice.intake : 0;
    Wave air(wave.size());
    std::size_t frame = 0;
    ProcessLoop(wave, [&](float pressure) {
        const float sound = rumble.High(pressure);
        air[frame++ % air.size()] = intake.Band(sound);
        return 0.45f * sound + pipe.Band(sound) + voice.overtone * overtone.Band(sound) + raspShare * rasp.Band(sound);
    });
    Normalize(wave, 1);

    Filter silencer(underLoad ? voice.silencerHertz : 1700);
    // The wave has just been levelled to 1, so the drive acts alike on quiet and loud voices: tanh
    // turns 1 into about 0.98 under load and 0.80 off it.
    const float drive = underLoad ? 2.2f : 1.1f;
    ProcessLoop(wave, [&](float sound) { return silencer.Low(std::tanh(sound * drive)); });
    if (intakeShare > 0) {
        Normalize(wave, 1);
        Normalize(air, intakeShare);
        for (std::size_t i = 0; i < wave.size(); ++i) wave[i] += air[i];
    }
    Normalize(wave, 0.8f);
}

}  // namespace

std::shared_ptr<AudioClip> EngineLoop(const EngineVoice& voice, float rpm, bool underLoad) {
    // Only name, speed and load enter the key, so voices that differ in anything else need
    // different names.
    const std::string key = fmt::format("engine/{}/{}/{}", voice.name, rpm, underLoad);
    return Resources::GetOrMake<AudioClip>(key, [&] {
        const float cycleSeconds = 2 * 60 / rpm;  // every cylinder fires once in two turns
        // The loop holds whole cycles only: at 2800 rpm one lasts about 0.0429 s, 0.8 s would hold
        // 18.7 of them, and 19 make a loop of about 0.814 s.
        const int cycles = CeilToInt(LoopSeconds / cycleSeconds);
        return std::make_shared<AudioClip>(key, cycles * cycleSeconds, [=](Wave& wave) {
            AddFirings(wave, voice, cycles, underLoad);
            Exhaust(wave, voice, underLoad);
        });
    });
}

}  // namespace engine_sound
