/*
 * Registers the game's sound effects and loops, all made by synthesis, under the names they are
 * played by. A one-shot gets a length in seconds, a list of pitched tones and optionally a list of
 * noise bursts; a loop gets a function that mixes drones and noise beds into its wave. Tune and
 * Horn build tone lists for the melodic effects and the horns. RegisterEffects runs the four
 * groups, which share no state, so their order is free as long as no name is used twice.
 */
#include "content/kit/SoundKit.h"
#include "content/sounds/Sounds.h"

using namespace kit;
using engine::synth::NoteHertz;

namespace content {
namespace {

using enum Timbre;

// Notes one after the other, the last ringing on.
std::vector<Tone> Tune(const std::vector<int>& notes, float step, float ring, Timbre timbre = Bell) {
    // Note i starts at i * step, taken from the size before the note is added: four notes at 0.07
    // start at 0, 0.07, 0.14 and 0.21. The list may not be empty, since back() needs a last tone
    // to lengthen.
    std::vector<Tone> tones;
    tones.reserve(notes.size());
    for (int note : notes) tones.push_back({tones.size() * step, NoteHertz(note), step, 1, timbre});
    tones.back().decay = ring;
    for (Tone& tone : tones) tone.brightness = timbre == Bell ? 8000 : 2200;
    return tones;
}

std::vector<Tone> Horn(float low, float high, float seconds) {
    // Two reeds start together, the higher a little softer. The effect's length must exceed the
    // seconds given here so that the sound can die away: 0.5 for 0.35, and 1.1 for 0.9.
    return {{0, low, 0.02f, 1, Reed, 1, 0.015f, seconds, 2600}, {0, high, 0.02f, 0.9f, Reed, 1, 0.015f, seconds, 2600}};
}

void RegisterInterface() {
    RegisterEffect("click", 0.08f, {{0, 1150, 0.012f, 1, Sine, 0.7f, 0.001f}}, {{0, 3500, 0.004f, 0.25f}});
    RegisterEffect("tab", 0.14f, {{0, 640, 0.022f, 1, Sine, 1.7f}});
    // Climbs 4, 3 and 5 semitones, an octave in all. The last note starts at 0.21, so 0.59 of the
    // 0.8 seconds are left for its ring.
    RegisterEffect("success", 0.8f, Tune({72, 76, 79, 84}, 0.07f, 0.13f));
    RegisterEffect("fail", 0.5f, Tune({55, 50}, 0.11f, 0.08f, Reed));
    RegisterEffect("coin", 0.6f, Tune({83, 88}, 0.07f, 0.1f));
    // Four rising pairs, each starting higher than the one before; the first is the "coin" sound
    // itself.
    RegisterEffect("coins", 1.2f, Tune({83, 88, 85, 90, 88, 92, 90, 95}, 0.06f, 0.16f));
    // Four clicks 0.06 apart climb from 2400 to 3000, and the bell falls on the next beat, at
    // 0.24.
    RegisterEffect(
        "upgrade", 0.7f, {{0.24f, 880, 0.09f, 0.7f, Bell}},
        {{0, 2400, 0.01f, 1, 4}, {0.06f, 2600, 0.01f, 1, 4}, {0.12f, 2800, 0.01f, 1, 4}, {0.18f, 3000, 0.01f, 1, 4}});
    // The empty list means no pitched tone, only noise; "blow_off" and "curtain" do the same.
    RegisterEffect("spray", 0.7f, {}, {{0, 6000, 0.06f, 1, 1, 0.8f, 0.04f, 0.3f}});
    RegisterEffect("sticker", 0.35f, {{0.17f, 220, 0.025f, 1, Sine, 0.6f}},
                   {{0, 1500, 0.02f, 0.6f, 2, 3, 0.03f, 0.1f}});
}

void RegisterEvents() {
    RegisterEffect("countdown", 0.35f, {{0, 660, 0.03f, 1, Bell, 1, 0.005f, 0.14f}});
    // Twice the 660 of "countdown", so the start signal sounds an octave above the counts and
    // rings longer.
    RegisterEffect("go", 0.9f, {{0, 1320, 0.1f, 1, Bell, 1, 0.005f, 0.3f}});
    RegisterEffect("checkpoint", 0.6f, Tune({79, 86}, 0.08f, 0.1f));
    RegisterEffect("win", 1.9f, Tune({67, 72, 76, 79, 76, 79, 84}, 0.11f, 0.25f));
}

// In the crash the bits that fall last start at 0.3 to 0.6 seconds, and each is weaker than the
// one before, from 0.15 down to 0.08.
void RegisterVehicles() {
    // A thump, the crunch of panels folding, their ring, and bits falling after.
    RegisterEffect("crash", 1.1f, {{0, 95, 0.07f, 0.8f, Sine, 0.45f, 0.001f}},
                   {{0, 900, 0.06f, 1, 0.5f, 0.7f, 0.001f, 0.03f},
                    {0, 2600, 0.05f, 0.7f, 0.6f, 1, 0.001f, 0.02f},
                    {0.035f, 1500, 0.025f, 0.8f, 1.2f},
                    {0.07f, 2200, 0.02f, 0.6f, 1.5f},
                    {0.1f, 1200, 0.03f, 0.6f, 1.2f},
                    {0.14f, 3000, 0.02f, 0.45f, 2},
                    {0.19f, 1700, 0.03f, 0.4f, 1.5f},
                    {0.01f, 1900, 0.16f, 0.25f, 9},
                    {0.03f, 3300, 0.2f, 0.18f, 14},
                    {0.3f, 5200, 0.015f, 0.15f, 6},
                    {0.38f, 6500, 0.012f, 0.12f, 6},
                    {0.47f, 4800, 0.015f, 0.1f, 6},
                    {0.6f, 5800, 0.012f, 0.08f, 6}},
                   3);
    RegisterEffect("shift", 0.15f, {{0, 150, 0.02f, 1, Sine, 0.6f}}, {{0, 1400, 0.012f, 0.5f, 3}});
    RegisterEffect("pop", 0.12f, {{0, 210, 0.014f, 1, Sine, 0.5f, 0.001f}}, {{0, 1100, 0.012f}});
    // Shaped like "pop", but both its tone and its noise are lower and last longer, which makes it
    // heavier.
    RegisterEffect("bang", 0.2f, {{0, 140, 0.026f, 1, Sine, 0.5f, 0.001f}}, {{0, 700, 0.024f}});
    RegisterEffect("blow_off", 0.6f, {}, {{0, 4200, 0.1f, 1, 2.5f, 0.55f, 0.012f}});
    RegisterEffect("horn2", 0.5f, Horn(495, 620, 0.35f));
    RegisterEffect("horn_truck", 1.1f, Horn(185, 233, 0.9f));
    RegisterEffect("pass_by", 1.6f, {{0, 130, 0.2f, 0.5f, Saw, 0.6f, 0.45f, 0, 500}},
                   {{0, 1100, 0.2f, 1, 0.7f, 0.4f, 0.45f}});
    // Loops must join end to start. Both pitches fit whole cycles into half a second, 208 and 260,
    // so the wave meets itself without a click; keep that in mind when changing a pitch or a
    // length.
    RegisterLoop("horn", 0.5f, [](Wave& wave) {
        AddDrone(wave, 416, 1, Reed);
        AddDrone(wave, 520, 0.9f, Reed);
    });
    RegisterLoop("siren", 2, [](Wave& wave) { AddDrone(wave, 900, 1, Bell, 0.3f); });
    RegisterLoop("skid", 2, [](Wave& wave) {
        // The last argument shrinks as the pitch rises: 1, 0.75 and 0.49 for the three bands.
        for (float hertz : {820.0f, 1090.0f, 1670.0f}) AddNoiseBed(wave, hertz, 38, 820 / hertz);
        AddDrone(wave, 950, 0.2f, Bell, 0.025f, 17);
        AddNoiseBed(wave, 600, 0.6f, 0.35f);
    });
    RegisterLoop("wind", 3, [](Wave& wave) {
        AddNoiseBed(wave, 160, 0.7f, 1);
        AddNoiseBed(wave, 650, 0.9f, 0.4f);
    });
    RegisterLoop("whistle", 1, [](Wave& wave) {
        AddDrone(wave, 2000, 0.6f, Sine, 0.004f, 7);
        AddNoiseBed(wave, 2050, 9, 1);
    });
    RegisterLoop("whine", 1, [](Wave& wave) {
        AddDrone(wave, 1200, 1, Bell, 0.003f, 11);
        AddNoiseBed(wave, 2400, 6, 0.3f);
    });
    RegisterLoop("traffic_engine", 1, [](Wave& wave) {
        // The second drone is one and a half times the first, a fifth above it.
        AddDrone(wave, 58, 1, Bell, 0.03f, 9);
        AddDrone(wave, 87, 0.5f, Bell);
        AddNoiseBed(wave, 320, 0.8f, 0.8f);
    });
}

void RegisterYard() {
    // A latch click comes first, and the thump with its duller noise follows 0.05 seconds later.
    RegisterEffect("door", 0.5f, {{0.05f, 95, 0.06f, 1.2f, Sine, 0.6f}},
                   {{0, 2100, 0.012f, 0.6f, 5}, {0.05f, 420, 0.05f, 0.8f, 2}});
    RegisterEffect("hitch", 0.7f, {{0, 80, 0.08f, 1.2f, Sine, 0.6f}},
                   {{0, 1250, 0.07f, 0.7f, 16}, {0.12f, 1800, 0.04f, 0.5f, 12}});
    RegisterEffect("curtain", 1.3f, {}, {{0, 1500, 0.1f, 1, 1.2f, 1.6f, 0.15f, 0.6f}});
    RegisterEffect("shutter", 2.2f, {{0, 46, 0.08f, 1, Saw, 1.15f, 0.15f, 1.6f, 600}},
                   {{0, 750, 0.08f, 0.5f, 5, 1.2f, 0.15f, 1.6f}});
    RegisterLoop("hydraulic", 1, [](Wave& wave) {
        AddDrone(wave, 190, 1, Bell, 0.01f, 6);
        AddNoiseBed(wave, 1500, 2, 0.5f);
    });
    RegisterLoop("footsteps", 0.9f, [](Wave& wave) {
        // The steps are 0.45 apart, and from the second to the first of the next round it is 0.45
        // again, so the pace is even across the seam. The scuff's pitch depends on the start,
        // about 1312 and 1582, so the two feet differ.
        for (float start : {0.02f, 0.47f}) {
            Add(wave, Tone{start, 110, 0.02f, 1, Sine, 0.6f});
            Add(wave, Hiss{start + 0.02f, 1300 + 600 * start, 0.025f, 0.5f});
        }
    });
}

}  // namespace

void RegisterEffects() {
    RegisterInterface();
    RegisterEvents();
    RegisterVehicles();
    RegisterYard();
}

}  // namespace content
