// Plays clips from its object's place. It keeps its own time, so it behaves the same with no sound device.
#pragma once

#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

// Sound follows unscaled time, and stands still while the application is in the background. Disabling stops it.
// A looping clip rises from silence over its first moments, since a loop begins wherever its wave happens to stand.
class AudioSource : public Component {
public:
    static constexpr float LoopFadeInSeconds = 0.1f;

    enum class Rolloff { Logarithmic, Linear };

    std::shared_ptr<AudioClip> clip;
    const AudioMixerGroup* group = nullptr;  // none goes to "Master"
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    float spatialBlend = 0;  // 0 is heard the same everywhere, 1 comes from the object
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;    // m, full volume within
    float maxDistance = 500;  // m, silent beyond

    // From the beginning. Nothing happens without a clip, or while disabled.
    void Play();
    // Over whatever else it plays, at its pitch.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);
    // The one-shots too.
    void Stop();
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    // Its clip or a one-shot; false while paused.
    bool IsPlaying() const { return !paused && !voices.empty(); }
    // Seconds into the clip.
    float PlayTime() const;
    // What it has just played on the first channel, at its own volume, before distance and mixer.
    void LatestSamples(std::span<float> samples) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Voice {
        std::uint64_t id;
        std::shared_ptr<AudioClip> clip;
        float volume;
        bool isOneShot;
        double time = 0;
        float age = 0;  // s, unscaled

        float FadeIn(bool looping) const { return looping && !isOneShot ? Clamp01(age / LoopFadeInSeconds) : 1; }
    };

    void AddVoice(std::shared_ptr<AudioClip> sound, float volumeScale, bool isOneShot);
    void Advance(float seconds);
    float DistanceGain(float distance) const;

    std::vector<Voice> voices;
    bool paused = false;
};

// The ears. Of several, the one enabled last hears.
class AudioListener : public Component {
public:
    static Ref<AudioListener> Active();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
