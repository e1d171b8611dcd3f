/*
 * Shapes waves sample by sample with a smoothed saw, a filter whose three outputs share one state
 * update, and passes over a whole wave.
 */
#include "engine/audio/Synth.h"

#include <algorithm>

namespace engine::synth {

float Saw(float phase, float hertz) {
    const float turn = phase - std::floor(phase), step = hertz * SampleTime;
    const float ramp = 2 * turn - 1;
    // Both sides of the jump are bent to meet at 0: the ramp's -1 gains 1 here, and its 1 loses 1
    // below.
    if (turn < step) return ramp + Square(1 - turn / step);
    if (turn > 1 - step) return ramp - Square(1 - (1 - turn) / step);
    return ramp;
}

void Filter::Tune(float hertz) {
    constexpr float HighestShare = 0.45f;
    // The tangent runs to infinity at half the sample rate, so the cutoff stops short of it.
    gain = std::tan(Pi * std::min(hertz * SampleTime, HighestShare));
}

// A state-variable filter with trapezoidal integrators, which stays stable while it is retuned.
float Filter::Low(float input) {
    band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + damping));
    low = lowState + gain * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return low;
}

float Filter::Band(float input) {
    Low(input);
    return band * damping;
}

float Filter::High(float input) {
    Low(input);
    // Low, band and high add up to the input again.
    return input - band * damping - low;
}

void ProcessLoop(Wave& wave, const std::function<float(float)>& process) {
    for (float sample : wave) process(sample);
    for (float& sample : wave) sample = process(sample);
}

void Normalize(Wave& wave, float peak) {
    float loudest = 0;
    for (float sample : wave) loudest = std::max(loudest, std::abs(sample));
    // A silent wave stays as it is; scaling would divide by zero.
    if (loudest == 0) return;
    for (float& sample : wave) sample *= peak / loudest;
}

// The first and last samples become exactly 0.
void FadeEnds(Wave& wave) {
    const float fadeIn = FrameAt(0.001f), fadeOut = FrameAt(0.02f);
    for (std::size_t i = 0; i < wave.size(); ++i)
        wave[i] *= Clamp01(i / fadeIn) * Clamp01((wave.size() - 1 - i) / fadeOut);
}

}  // namespace engine::synth
