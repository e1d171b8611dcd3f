// The small parts that clips are synthesised from: oscillators, envelopes and filters.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Scalar.h"

namespace engine::synth {

using Wave = std::vector<float>;

inline constexpr float SampleTime = 1.0f / AudioClip::SampleRate;

inline int FrameAt(float seconds) {
    return RoundToInt(seconds * AudioClip::SampleRate);
}
// Phases are in turns.
inline float Sine(float phase) {
    return std::sin(2 * Pi * (phase - std::floor(phase)));
}
// Its step is rounded over one sample, which keeps high notes from aliasing.
float Saw(float phase, float hertz);
// Note 69 is the A at 440 Hz.
inline float NoteHertz(float note) {
    return 440 * std::exp2((note - 69) / 12);
}
// Rises over the attack, then falls to a third in each decay time.
inline float Pluck(float time, float attack, float decay) {
    return Clamp01(time / attack) * std::exp(-time / decay);
}

// A two-pole filter; a resonance of 0.7 is flat.
class Filter {
public:
    explicit Filter(float hertz, float resonance = 0.7f) : damping(1 / resonance) { Tune(hertz); }

    void Tune(float hertz);
    float Low(float input);
    // With a gain of 1 at its centre.
    float Band(float input);
    float High(float input);

private:
    float damping, gain = 0, band = 0, low = 0, bandState = 0, lowState = 0;
};

// Replaces each sample by process(sample), going round twice so that filters end in the state they begin in and the
// wave loops without a click.
void ProcessLoop(Wave& wave, const std::function<float(float)>& process);
void Normalize(Wave& wave, float peak);
// A few milliseconds, for a wave that does not loop.
void FadeEnds(Wave& wave);

}  // namespace engine::synth
