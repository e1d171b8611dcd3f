// The classic generation's short sounds. The first one made lives through every scene.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/OrderedMap.h"

class SoundManagerScene : public engine::Component {
public:
    struct SoundItem {
        std::string soundName;
        std::shared_ptr<engine::AudioClip> clip;
        float volume = 1, pitch = 1;
        bool loop = false;  // unused: every sound plays once
    };

    static inline engine::Ref<SoundManagerScene> Instance;

    const engine::AudioMixerGroup* outputMixerGroup = nullptr;
    std::shared_ptr<engine::AudioClip> defaultButtonSound;
    engine::Ref<engine::AudioSource> moneyShortAddClip, moneyLongAddClip;
    std::vector<SoundItem> soundList;
    engine::Ref<engine::AudioSource> audioSource;  // shared by all one-shots, and so is its pitch

    void PlaySound(const std::string& soundName);
    void Play(const std::string& soundName) { PlaySound(soundName); }
    void PlaySingle(const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch);
    void StopSound() const { audioSource->Stop(); }
    void MoneyAddShortPlay() const { moneyShortAddClip->Play(); }
    void MoneyAddLongPlay() const { moneyLongAddClip->Play(); }

    void OnCreate() override;
    void OnAppFocus(bool) override { Route(); }
    void OnAppPause(bool) override { Route(); }

private:
    void Route() const;

    engine::OrderedMap<std::string, SoundItem> soundDictionary;
};

// Gives the button on its object a sound of its own in place of the usual click.
class ButtonHelper : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> sound;  // by default the manager's

    void OnStart() override;
};
