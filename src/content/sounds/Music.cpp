// The music: each song is a chord sequence and a few patterns of sixteen steps, arranged over thirty-two bars.
#include <array>
#include <span>

#include "content/kit/SoundKit.h"
#include "content/sounds/Sounds.h"
#include "engine/storage/Resources.h"

using namespace engine;
using namespace engine::synth;
using namespace kit;

namespace content {
namespace {

constexpr int StepsPerBar = 16, BarsPerSection = 4;

// In a pattern '.' rests. For drums 'x' hits and 'o' hits softly; for the others a digit picks a note of the chord,
// counting on into the next octave.
struct Song {
    const char* key;
    float beatsPerMinute;
    std::array<std::array<int, 3>, BarsPerSection> chords;
    std::string_view kick, snare, hat, bass, arpeggio;
    std::string_view melody;  // four bars
    Timbre lead;
};

// clang-format off
constexpr Song Songs[] = {
    {"music/1", 108, {{{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}}},
     "x...x...x...x...", "....x.......x...", "o.x.o.x.o.x.o.xo", "0.0.3.0.0.0.3.0.", "0123012301234321",
     "3.....4.5...4.3.4.....3.2.......2.....3.4...3.2.3...2...1.......", Timbre::Saw},
    {"music/2", 140, {{{50, 53, 57}, {50, 53, 58}, {48, 53, 57}, {48, 52, 55}}},
     "x...x...x...x...", "....x.......x..o", "..x...x...x...xo", "..03..03..03..03", "3.23.43.23.45.4.",
     "5..4..3.4...5...5..4..3.2...3...4..5..6.5...4...5..4..3.3.......", Timbre::Reed},
    {"music/3", 92, {{{52, 55, 59}, {52, 55, 60}, {52, 57, 60}, {51, 54, 59}}},
     "x.....x...x.....", "....x.......x...", "x.o.x.ooo.x.x.o.", "0.....0...0..2..", "..3..4..5..4..3.",
     "5...4.3...2.3...4.......3...2...3...4.5...4.3...2.......1.......", Timbre::Bell},
    {"music/4", 124, {{{54, 57, 61}, {52, 57, 61}, {52, 56, 59}, {50, 54, 57}}},
     "x...x...x...x..o", "....x.......x...", "ooxoooxoooxoooxo", "0..0..0...0.3.2.", "0.2.4.2.1.3.5.3.",
     "..3.4.5...5.4.3...4.4...3.2.......3.4.5...6.5.4...5...4...3.....", Timbre::Saw}};
// clang-format on

struct Section {
    bool drums, bass, arpeggio, melody;
};
constexpr Section Arrangement[] = {{false, false, true, false}, {true, true, false, false}, {true, true, true, false},
                                   {true, true, true, true},    {false, true, false, true}, {true, true, true, false},
                                   {true, true, true, true},    {true, true, true, true}};

float StepSeconds(const Song& song) {
    return 60 / song.beatsPerMinute / 4;
}

float Accent(char hit) {
    return hit == 'x' ? 1 : hit == 'o' ? 0.45f : 0;
}

void AddDrums(std::span<float> wave, const Song& song, int step, float time) {
    if (const float level = Accent(song.kick[step]))
        Add(wave, Tone{time, 170, 0.05f, 1.1f * level, Timbre::Sine, 0.15f, 0.001f});
    if (const float level = Accent(song.hat[step])) Add(wave, Hiss{time, 9000, 0.018f, 0.3f * level, 1.2f});
    if (const float level = Accent(song.snare[step])) {
        Add(wave, Hiss{time, 2200, 0.06f, 0.5f * level, 0.6f});
        Add(wave, Tone{time, 200, 0.035f, 0.4f * level, Timbre::Sine, 0.7f, 0.001f});
    }
}

// Drums and bass stay dry and in the middle; the rest is spread by echoes.
struct Mix {
    std::span<float> dry;
    Wave wet;
};

void AddBar(Mix& mix, const Song& song, int bar) {
    const Section& section = Arrangement[bar / BarsPerSection];
    const auto& chord = song.chords[bar % BarsPerSection];
    const float step = StepSeconds(song), start = bar * StepsPerBar * step;
    const auto pitch = [&](char digit, int octaves) {
        return NoteHertz(chord[(digit - '0') % 3] + 12 * ((digit - '0') / 3 + octaves));
    };
    for (int note : chord) {
        for (float detune : {-0.07f, 0.07f}) {
            Add(mix.wet, Tone{start, NoteHertz(note + detune), step, 0.05f, Timbre::Saw, 1, 3 * step, 12 * step, 1300});
        }
    }
    for (int i = 0; i < StepsPerBar; ++i) {
        const float time = start + i * step;
        const char low = song.bass[i], ripple = song.arpeggio[i],
                   high = song.melody[bar % BarsPerSection * StepsPerBar + i];
        if (section.drums) AddDrums(mix.dry, song, i, time);
        if (section.bass && low != '.')
            Add(mix.dry, Tone{time, pitch(low, -2), step / 2, 0.5f, Timbre::Saw, 1, 0.004f, step, 480});
        if (section.arpeggio && ripple != '.') {
            Add(mix.wet, Tone{time, pitch(ripple, 0), step * 0.7f, 0.17f, Timbre::Reed, 1, 0.003f, 0, 2400});
        }
        if (section.melody && high != '.')
            Add(mix.wet, Tone{time, pitch(high, 1), step * 1.5f, 0.15f, song.lead, 1, 0.012f, step, 3000});
    }
}

// A float takes the room of one stereo frame of samples, so the dry part of the mix is laid out in the samples' own
// memory, and each frame turns into its two samples in its place at the end: a long song is then held once in floats
// while it is made, beside its samples, and not twice.
static_assert(sizeof(float) == 2 * sizeof(std::int16_t));

void Compose(const Song& song, std::vector<std::int16_t>& stereo) {
    const int frames = static_cast<int>(stereo.size() / 2);
    // The samples come as zeros, which are 0.0f too.
    Mix mix{{reinterpret_cast<float*>(stereo.data()), static_cast<std::size_t>(frames)}, Wave(frames)};
    for (int bar = 0; bar < BarsPerSection * static_cast<int>(std::size(Arrangement)); ++bar) AddBar(mix, song, bar);

    const int echo = FrameAt(3 * StepSeconds(song)), fade = FrameAt(2);
    const auto wetAt = [&](int frame) { return frame < 0 ? 0 : mix.wet[frame]; };
    const auto sides = [&](int i) {
        const float middle = mix.dry[i] + mix.wet[i];
        const float level = Clamp01(10.0f * i / fade) * Clamp01(static_cast<float>(frames - 1 - i) / fade);
        return std::array<float, 2>{level * std::tanh(middle + 0.4f * wetAt(i - echo) + 0.12f * wetAt(i - 3 * echo)),
                                    level * std::tanh(middle + 0.33f * wetAt(i - 2 * echo))};
    };
    float loudest = 0;
    for (int i = 0; i < frames; ++i) {
        for (const float side : sides(i)) loudest = std::max(loudest, std::abs(side));
    }
    const float gain = loudest == 0 ? 1 : 0.8f / loudest;
    // Frame i's float is read before its samples are written over it, and the floats after it are still whole.
    for (int i = 0; i < frames; ++i) {
        const auto [left, right] = sides(i);
        stereo[2 * i] = AudioClip::ToSample(left * gain);
        stereo[2 * i + 1] = AudioClip::ToSample(right * gain);
    }
}

}  // namespace

std::vector<std::string> MusicPlaylist() {
    std::vector<std::string> keys;
    for (const Song& song : Songs) keys.push_back(song.key);
    return keys;
}

void RegisterMusic() {
    for (const Song& song : Songs) {
        const float seconds = std::size(Arrangement) * BarsPerSection * StepsPerBar * StepSeconds(song);
        Resources::Register<AudioClip>(song.key, [&song, seconds] {
            return std::make_shared<AudioClip>(
                song.key, seconds,
                AudioClip::Writer([&song](std::vector<std::int16_t>& stereo) { Compose(song, stereo); }), 2);
        });
    }
}

}  // namespace content
