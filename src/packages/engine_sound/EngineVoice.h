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
};

// A seamless loop of the engine held at this speed. Cached by the voice's name.
std::shared_ptr<engine::AudioClip> EngineLoop(const EngineVoice& voice, float rpm, bool underLoad);

}  // namespace engine_sound
