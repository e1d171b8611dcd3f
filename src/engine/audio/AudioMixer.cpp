/*
 * Holds the fixed tree of volume groups and looks them up by exact name; a group's gain is its own
 * factor times those of its ancestors.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {
namespace {

AudioMixerGroup mute{"Mute"}, master{"Master", &mute};
AudioMixerGroup music{"Music", &master}, engines{"Engine", &master}, other{"Other", &master};

AudioMixerGroup* Find(std::string_view name) {
    for (AudioMixerGroup* group : {&mute, &master, &music, &engines, &other}) {
        if (group->name == name) return group;
    }
    return nullptr;
}

}  // namespace

float AudioMixerGroup::Gain() const {
    // Written as a negation so that NaN is silent too, as is exactly -80.
    if (!(decibels > AudioMixer::SilentDecibels)) return 0;
    // With "Music" and "Master" both at -20, each contributes 0.1 and the result is 0.01.
    return std::pow(10.0f, decibels / 20) * (parent ? parent->Gain() : 1);
}

const AudioMixerGroup* AudioMixer::Group(std::string_view name) {
    return Find(name);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = Find(parameter);
    if (group) group->decibels = decibels;
    return group;
}

}  // namespace engine
