// What an engine sounds like, and the loops that are synthesised from that.
#pragma once

#include "engine/audio/AudioClip.h"

namespace engine_sound {

struct EngineVoice {
    std::string name;
    // How hard each cylinder's pulse leaves the pipe, in firing order. Unequal ones make an engine burble.
    std::vector<float> pulses{1, 0.9f, 0.97f, 0.88f};
    float pipeHertz = 130;  // the exhaust's lowest resonance
    float raspHertz = 1100;
    float rasp = 0.4f;  // how much of it there is under load
    // How long each pulse lasts, as a share of the time between firings under load. Short ones bark.
    float pulseWidth = 0.16f;
    // The pipe's next resonance, as a multiple of its lowest, and how strong it rings.
    float overtoneRatio = 3.1f, overtone = 1.1f;
    // Above this under load the silencer swallows the sound; an open pipe lets more through.
    float silencerHertz = 4200;
    // The roar of air drawn in under load, at the intake's resonance.
    float intakeHertz = 500;
    float intake = 0;
};

// A seamless loop of the engine held at this speed. Cached by the voice's name.
std::shared_ptr<engine::AudioClip> EngineLoop(const EngineVoice& voice, float rpm, bool underLoad);

}  // namespace engine_sound
