/*
 * Keeps the playing voices moving in unscaled time and hands the device a fresh list of the
 * audible ones each frame. A source enters the system's sounding list when it gains a voice and is
 * dropped after a late update that finds it with none. Each late update presents first and
 * advances second. In the background an empty list is presented and time stands still. Enabled
 * listeners wait in a list whose last entry does the hearing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Lists.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

// Keeps the sources' time and tells the device what can be heard.
class AudioSystem final : public System {
public:
    std::vector<Ref<AudioSource>> sounding;
    std::vector<Ref<AudioListener>> listeners;

private:
    // A linear gain; 0.001 is 60 dB below full volume.
    static constexpr float QuietestGain = 0.001f;

    void AfterLateUpdate() override {
        std::erase_if(sounding, [](const Ref<AudioSource>& source) { return !source || source->voices.empty(); });
        // Presenting before advancing lets a new voice be heard from time 0 instead of one frame
        // in.
        Present();
        if (inBackground) return;
        for (const auto& source : sounding) source->Advance(Time::UnscaledDelta());
    }

    void OnAppBackground(bool background) override {
        inBackground = background;
        // Presents at once, so going to the background silences the sound without waiting for
        // another frame.
        Present();
    }

    void Present() const {
        if (!AudioDevice::IsOpen()) return;
        std::vector<AudibleVoice> audible;
        for (const auto& source : sounding) {
            if (source && !inBackground) Describe(*source, audible);
        }
        AudioDevice::Present(audible);
    }

    static void Describe(const AudioSource& source, std::vector<AudibleVoice>& audible) {
        if (source.paused || source.mute || !(source.pitch > 0)) return;
        float gain = source.volume * (source.group ? source.group : AudioMixer::Group("Master"))->Gain();
        float pan = 0;
        if (const Ref<AudioListener> ears = AudioListener::Active(); ears && source.spatialBlend > 0) {
            const Vec3 offset =
                ears->transform().ToLocalDirection(source.transform().Position() - ears->transform().Position());
            // The blend mixes full gain with the distance gain: a distance gain of 0.2 at a blend
            // of 0.5 gives 0.6.
            gain *= Lerp(1, source.DistanceGain(offset.Length()), source.spatialBlend);
            // Dividing by at least minDistance draws the sound to the centre as it comes close:
            // half a metre to the right with a minDistance of 1 pans 0.5, not 1. TinyLength
            // prevents a division by zero.
            pan = offset.x / std::max({offset.Length(), source.minDistance, TinyLength}) * source.spatialBlend;
        }
        for (const AudioSource::Voice& voice : source.voices) {
            // A voice too quiet to hear is left out, yet its time still advances, so it returns at
            // the right place.
            if (!(gain * voice.volume > QuietestGain)) {
                voice.clip->MakeAhead();
                continue;
            }
            if (!voice.clip->Prepare()) continue;
            audible.push_back({voice.id, voice.clip, static_cast<float>(voice.time),
                               gain * voice.volume * voice.FadeIn(source.loop), source.pitch, pan,
                               source.loop && !voice.isOneShot});
        }
    }

    bool inBackground = false;
};

void AudioSource::Play() {
    // Removes the main voice but spares the one-shots, so there is at most one main voice, which
    // PlayTime relies on.
    std::erase_if(voices, [](const Voice& voice) { return !voice.isOneShot; });
    AddVoice(clip, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    AddVoice(std::move(shot), volumeScale, true);
}

void AudioSource::AddVoice(std::shared_ptr<AudioClip> sound, float volumeScale, bool isOneShot) {
    static std::uint64_t lastId = 0;
    if (!sound || !IsEnabled() || !object().IsActive()) return;
    // A new voice also resumes whatever was paused on this source.
    paused = false;
    voices.push_back({++lastId, std::move(sound), volumeScale, isOneShot});
    // A second entry would advance the source twice a frame.
    AddOnce(GetSystem<AudioSystem>().sounding, this);
}

void AudioSource::Stop() {
    voices.clear();
    paused = false;
}

float AudioSource::PlayTime() const {
    const Voice* main = FindIf(voices, [](const Voice& voice) { return !voice.isOneShot; });
    return main ? static_cast<float>(main->time) : 0;
}

void AudioSource::LatestSamples(std::span<float> samples) const {
    std::ranges::fill(samples, 0.0f);
    if (paused || mute) return;
    for (const Voice& voice : voices) {
        const std::vector<std::int16_t>& wave = voice.clip->Samples();
        const float scale = volume * voice.volume * voice.FadeIn(loop) / INT16_MAX;
        for (int i = 0; i < Count(samples); ++i) {
            // The window ends at the voice's present time, and neighbouring samples lie pitch
            // frames apart.
            int frame = TruncateToInt(voice.time * AudioClip::SampleRate - (Count(samples) - i) * pitch);
            if (loop && !voice.isOneShot) frame = Wrap(frame, voice.clip->Frames());
            // Samples are interleaved, so this index picks the first channel. Frames outside the
            // clip add nothing.
            if (frame >= 0 && frame < voice.clip->Frames()) samples[i] += wave[frame * voice.clip->Channels()] * scale;
        }
    }
}

void AudioSource::Advance(float seconds) {
    if (paused || !(pitch > 0)) return;
    for (Voice& voice : voices) {
        // Age ignores pitch and does not wrap, so the fade-in happens once and not at each turn of
        // the loop.
        voice.age += seconds;
        voice.time += seconds * pitch;
        // Keeps the overshoot: 2.5 s into a 2 s loop becomes 0.5 s.
        if (loop && !voice.isOneShot && voice.time >= voice.clip->Length())
            voice.time = std::fmod(voice.time, voice.clip->Length());
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.time >= voice.clip->Length(); });
}

float AudioSource::DistanceGain(float distance) const {
    if (distance <= minDistance) return 1;
    const float toSilence = 1 - InverseLerp(minDistance, maxDistance, distance);
    // With the default distances, 250.5 m gives 0.5 when linear and about 0.002 when logarithmic.
    return rolloff == Rolloff::Linear ? toSilence : toSilence * minDistance / distance;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

Ref<AudioListener> AudioListener::Active() {
    const auto& listeners = GetSystem<AudioSystem>().listeners;
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnable() {
    GetSystem<AudioSystem>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    // Erasing keeps the order, so the listener enabled before this one takes over if this was the
    // last.
    std::erase(GetSystem<AudioSystem>().listeners, this);
}

}  // namespace engine
