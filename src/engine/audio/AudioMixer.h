// The mixer: "Music", "Engine" and "Other" feed "Master", which feeds "Mute". Each group's name is also the name of
// its exposed volume parameter, and the volumes outlive scenes.
#pragma once

#include <string_view>

namespace engine {

struct AudioMixerGroup {
    std::string_view name;
    const AudioMixerGroup* parent = nullptr;
    float decibels = 0;

    // Down to the output.
    float Gain() const;
};

class AudioMixer {
public:
    static constexpr float SilentDecibels = -80;

    // Null for an unknown name.
    static const AudioMixerGroup* Group(std::string_view name);
    // False for an unknown parameter.
    static bool SetFloat(std::string_view parameter, float decibels);
};

}  // namespace engine
