/*
 * Synthesises clips in two stages: a name is registered with a generator, and Sound later fetches
 * the clip by that name. Generators add tones and noise into one wave and set its peak once, at
 * the end. Play gives tones and hisses their shared envelope and glide, while drones and noise
 * beds fill the whole wave evenly.
 */
#include "content/kit/SoundKit.h"

#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/storage/Resources.h"

using namespace engine;
using namespace engine::synth;

namespace kit {
namespace {

const std::string KeyPrefix = "sound/";
constexpr float Peak = 0.8f;
// After this many decay times a note is 52 dB down.
constexpr float AudibleDecays = 6;

float Oscillate(Timbre timbre, float phase, float hertz) {
    switch (timbre) {
        case Timbre::Sine: return Sine(phase);
        case Timbre::Bell: return 0.7f * Sine(phase) + 0.22f * Sine(2 * phase) + 0.12f * Sine(5 * phase);
        // Two saws 0.35 of a turn apart cancel their slopes and leave a pulse wave.
        case Timbre::Reed: return 0.5f * (Saw(phase, hertz) - Saw(phase + 0.35f, hertz));
        case Timbre::Saw: break;
    }
    return Saw(phase, hertz);
}

// Calls sample(hertz) for every frame of the note's life, and lays the result under its envelope.
template <class Note, class Source>
void Play(std::span<float> wave, const Note& note, Source sample) {
    // The attack must be above zero, as the first frame divides its time by it.
    const int frames = FrameAt(note.attack + note.hold + note.decay * AudibleDecays), first = FrameAt(note.start);
    const float fall = std::exp(-SampleTime / note.decay), glideFall = std::exp(-SampleTime / (note.hold + note.decay));
    float level = note.level, glideLeft = 1;
    for (int i = 0; i < frames; ++i) {
        const float time = i * SampleTime;
        if (time > note.attack + note.hold) level *= fall;
        // The pitch nears its end as the note fades: 440 Hz with a glide of 0.5 has fallen to
        // about 301 Hz after hold + decay seconds.
        glideLeft *= glideFall;
        wave[(first + i) % wave.size()] +=
            level * Clamp01(time / note.attack) * sample(note.hertz * Lerp(note.glide, 1, glideLeft));
    }
}

void Register(const std::string& name, float seconds, AudioClip::Generator generator) {
    // The factory holds copies of key, length and generator, since it can run after this call has
    // returned.
    const std::string key = KeyPrefix + name;
    Resources::Register<AudioClip>(key, [=] { return std::make_shared<AudioClip>(key, seconds, generator); });
}

}  // namespace

void Add(std::span<float> wave, const Tone& tone) {
    Filter filter(tone.brightness);
    float phase = 0;
    Play(wave, tone, [&](float hertz) {
        // Summing up the phase keeps the wave unbroken while the pitch glides; hertz * time would
        // jump.
        phase += hertz * SampleTime;
        phase -= phase >= 1;
        return filter.Low(Oscillate(tone.timbre, phase, hertz));
    });
}

void Add(std::span<float> wave, const Hiss& hiss) {
    // Seeded from the hiss itself, so the same description gives the same noise each time.
    RandomStream random(FrameAt(hiss.start) + RoundToInt(hiss.hertz));
    Filter filter(hiss.hertz, hiss.resonance);
    // A narrow band lets little of the noise through.
    const float makeUp = std::sqrt(hiss.resonance * 4000 / hiss.hertz);
    Play(wave, hiss, [&](float hertz) {
        if (hiss.glide != 1) filter.Tune(hertz);
        return filter.Band(random.Range(-1.0f, 1.0f)) * makeUp;
    });
}

void AddDrone(Wave& wave, float hertz, float level, Timbre timbre, float wobble, int wobbles) {
    // 110.3 Hz over 2 s makes 220.6 turns, rounded to 221, so it sounds at 110.5 Hz.
    const double turns = Round(hertz * wave.size() * SampleTime);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double along = static_cast<double>(i) / wave.size();
        // Dividing by 2 * Pi * wobbles makes `wobble` the largest share by which the pitch strays,
        // 0.01 being 1%, however many wobbles there are. These are a whole number, at least 1, so
        // the phase closes at the seam.
        const double phase = turns * (along + wobble * Sine(along * wobbles) / (2 * Pi * wobbles));
        wave[i] += level * Oscillate(timbre, static_cast<float>(phase - std::floor(phase)), hertz);
    }
}

void AddNoiseBed(Wave& wave, float hertz, float resonance, float level) {
    RandomStream random(RoundToInt(hertz));
    // Filtered and levelled in a buffer of its own, so that what the wave already holds stays as
    // it is.
    Wave noise(wave.size());
    for (float& sample : noise) sample = random.Range(-1.0f, 1.0f);
    Filter filter(hertz, resonance);
    ProcessLoop(noise, [&](float sample) { return filter.Band(sample); });
    Normalize(noise, level);
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] += noise[i];
}

void RegisterEffect(const std::string& name, float seconds, std::vector<Tone> tones, std::vector<Hiss> hisses,
                    float drive) {
    Register(name, seconds, [=](Wave& wave) {
        // With room to spare no tail comes round to the start.
        const std::size_t length = wave.size();
        wave.resize(4 * length);
        for (const Tone& tone : tones) Add(wave, tone);
        for (const Hiss& hiss : hisses) Add(wave, hiss);
        wave.resize(length);
        if (drive > 1) {
            // With the peak at 1 first, the drive works alike on quiet and loud mixes: at a drive
            // of 3, a sample of 0.3 becomes 0.72.
            Normalize(wave, 1);
            for (float& sample : wave) sample = std::tanh(drive * sample);
        }
        FadeEnds(wave);
        Normalize(wave, Peak);
    });
}

void RegisterLoop(const std::string& name, float seconds, std::function<void(Wave&)> compose) {
    Register(name, seconds, [=](Wave& wave) {
        // Nothing is trimmed or faded here, as either would open a seam in the loop.
        compose(wave);
        Normalize(wave, Peak);
    });
}

std::shared_ptr<AudioClip> Sound(std::string_view name) {
    if (auto clip = Resources::Get<AudioClip>(KeyPrefix + std::string(name))) return clip;
    throw std::logic_error("There is no sound " + std::string(name));
}

}  // namespace kit
