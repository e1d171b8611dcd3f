#include "engine/audio/AudioClip.h"

#include <future>
#include <utility>

#include "engine/math/Scalar.h"

namespace engine {
namespace {

constexpr float LongClipSeconds = 8;

std::vector<std::int16_t> Generate(const AudioClip::Generator& generator, int count) {
    std::vector<float> wave(count);
    generator(wave);
    std::vector<std::int16_t> samples(count);
    for (int i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(Clamp(wave[i], -1.0f, 1.0f) * INT16_MAX);
    return samples;
}

}  // namespace

struct AudioClip::Job {
    std::future<std::vector<std::int16_t>> result;
};

AudioClip::AudioClip(std::string name, float seconds, Generator generator, int channels)
    : name(std::move(name)),
      frames(std::max(1, RoundToInt(seconds * SampleRate))),
      channels(channels),
      generator(std::move(generator)) {}

AudioClip::~AudioClip() = default;

const std::vector<std::int16_t>& AudioClip::Samples() {
    if (samples.empty())
        samples = job ? std::exchange(job, nullptr)->result.get() : Generate(generator, frames * channels);
    return samples;
}

bool AudioClip::Prepare() {
    if (!samples.empty() || released || Length() < LongClipSeconds) return true;
    if (!job) job = std::make_unique<Job>(Job{std::async(std::launch::async, Generate, generator, frames * channels)});
    return job->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioClip::Release() {
    if (Length() < LongClipSeconds) return;
    samples = std::vector<std::int16_t>();
    released = true;
}

}  // namespace engine
