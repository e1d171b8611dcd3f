// Makes sounds from descriptions: a clip is a few tones and bursts of noise, laid over each other.
#pragma once

#include <span>

#include "engine/audio/Synth.h"

namespace kit {

using engine::synth::Wave;

enum class Timbre { Sine, Bell, Reed, Saw };

struct Tone {
    float start = 0;  // s
    float hertz = 440;
    float decay = 0.1f;  // s
    float level = 1;
    Timbre timbre = Timbre::Sine;
    float glide = 1;          // where the pitch ends up, as a ratio
    float attack = 0.004f;    // s
    float hold = 0;           // s, at full level before it decays
    float brightness = 8000;  // Hz
};

// Noise in a band around a pitch.
struct Hiss {
    float start = 0;  // s
    float hertz = 2000;
    float decay = 0.05f;  // s
    float level = 1;
    float resonance = 0.8f;
    float glide = 1;
    float attack = 0.002f;  // s
    float hold = 0;         // s
};

// What runs past the end of the wave comes in at its start, so loops have no seam.
void Add(std::span<float> wave, const Tone& tone);
void Add(std::span<float> wave, const Hiss& hiss);
// Unchanging, for loops. The pitch is rounded so that a whole number of turns fits.
void AddDrone(Wave& wave, float hertz, float level, Timbre timbre, float wobble = 0, int wobbles = 1);
void AddNoiseBed(Wave& wave, float hertz, float resonance, float level);

// Both register the clip as "sound/<name>". A drive above 1 saturates the effect, which makes it denser and so louder
// for its peak.
void RegisterEffect(const std::string& name, float seconds, std::vector<Tone> tones, std::vector<Hiss> hisses = {},
                    float drive = 1);
void RegisterLoop(const std::string& name, float seconds, std::function<void(Wave&)> compose);

// A registered clip by that name; it throws for an unknown one.
std::shared_ptr<engine::AudioClip> Sound(std::string_view name);

}  // namespace kit
