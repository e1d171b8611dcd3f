#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <map>
#include <utility>

namespace engine {
namespace {

// Keeps the sum of engine, tyres and music below the limiter.
constexpr float Headroom = 0.7f;
// A voice that is no longer presented ramps to silence before it is stopped, or it would click.
constexpr int FadeFrames = 2;

// A channel does not keep its clip: a song let go by the game goes as soon as the last channel that plays it does.
struct Channel {
    ALuint source = 0;
    ALuint buffer = 0;
    int framesUnheard = 0;
};

// The game has no effect slots, and every voice would keep room for its sends to them.
constexpr ALCint NoSends[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::map<std::uint64_t, Channel> channels;
std::map<std::weak_ptr<AudioClip>, ALuint, std::owner_less<>> buffers;

bool Adopt(ALCdevice* opened, const ALCint* attributes) {
    device = opened;
    context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        AudioDevice::Close();
        return false;
    }
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, Headroom);
    return true;
}

ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
    ALuint& buffer = buffers[clip];
    if (buffer != 0) return buffer;
    const std::vector<std::int16_t>& samples = clip->Samples();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), AudioClip::SampleRate);
    clip->Release();
    return buffer;
}

void Sound(const AudibleVoice& voice) {
    Channel& channel = channels[voice.id];
    const bool isNew = channel.source == 0;
    if (isNew) alGenSources(1, &channel.source);
    if (channel.source == 0) return;
    channel.framesUnheard = 0;
    alSourcef(channel.source, AL_GAIN, voice.gain);
    alSourcef(channel.source, AL_PITCH, voice.pitch);
    alSource3f(channel.source, AL_POSITION, voice.pan, 0, -1);
    alSourcei(channel.source, AL_LOOPING, voice.loop);
    if (!isNew) return;
    channel.buffer = BufferOf(voice.clip);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(channel.buffer));
    alSourcef(channel.source, AL_SEC_OFFSET, voice.time);
    alSourcePlay(channel.source);
}

void ReleaseSilent() {
    std::erase_if(channels, [](const auto& entry) {
        const Channel& channel = entry.second;
        if (channel.framesUnheard > 0) alSourcef(channel.source, AL_GAIN, 0);
        if (channel.framesUnheard > FadeFrames) alDeleteSources(1, &channel.source);
        return channel.framesUnheard > FadeFrames;
    });
    // A source holds on to its buffer until it is deleted itself.
    const auto playing = [](ALuint buffer) {
        return std::ranges::any_of(channels, [&](const auto& entry) { return entry.second.buffer == buffer; });
    };
    std::erase_if(buffers, [&](const auto& entry) {
        const bool unused = entry.first.expired() && !playing(entry.second);
        if (unused) alDeleteBuffers(1, &entry.second);
        return unused;
    });
}

}  // namespace

bool AudioDevice::Open() {
    return Adopt(alcOpenDevice(nullptr), NoSends);
}

bool AudioDevice::OpenLoopback() {
    constexpr ALCint Format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 AudioClip::SampleRate,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 0,
                                 0};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), Format);
}

bool AudioDevice::IsOpen() {
    return context;
}

void AudioDevice::Close() {
    if (context) {
        for (const auto& [id, channel] : channels) alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    channels.clear();
    buffers.clear();
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void AudioDevice::Present(const std::vector<AudibleVoice>& voices) {
    for (auto& [id, channel] : channels) ++channel.framesUnheard;
    for (const AudibleVoice& voice : voices) Sound(voice);
    ReleaseSilent();
}

std::vector<float> AudioDevice::Mix(int frames) {
    std::vector<float> samples(frames * 2);
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

}  // namespace engine
