// Where sound goes: the speakers, or memory. Until it is opened the game is silent.
#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudibleVoice {
    std::uint64_t id;
    std::shared_ptr<AudioClip> clip;
    float time;  // s, where to begin if it was not sounding
    float gain, pitch;
    float pan;  // -1 left .. 1 right
    bool loop;
};

class AudioDevice {
public:
    // False when there is no sound device.
    static bool Open();
    // A device that mixes only when Mix asks.
    static bool OpenLoopback();
    static bool IsOpen();
    static void Close();

    // Makes exactly these sound; any other voice fades out.
    static void Present(const std::vector<AudibleVoice>& voices);
    // The loopback device's next frames: left and right interleaved, at AudioClip::SampleRate.
    static std::vector<float> Mix(int frames);
};

}  // namespace engine
