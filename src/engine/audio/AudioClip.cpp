/*
 * Makes a clip's samples on demand and keeps them as 16-bit values. Both public constructors wrap
 * their function in one maker, which either runs on the calling thread in Samples or in a
 * background job started by Prepare or MakeAhead. An empty sample list means "not made", and a
 * pending job is handed over by the next call to Samples.
 */
#include "engine/audio/AudioClip.h"

#include <future>
#include <utility>

#include "engine/math/Scalar.h"

namespace engine {
namespace {

constexpr float LongClipSeconds = 8;

// Done when the short clip made ahead last is.
std::shared_future<void> lastMadeAhead;

}  // namespace

std::int16_t AudioClip::ToSample(float wave) {
    // Scaling by 32767 on both sides keeps -1 within range; fractions are cut off, so 0.5 gives
    // 16383.
    return static_cast<std::int16_t>(Clamp(wave, -1.0f, 1.0f) * INT16_MAX);
}

struct AudioClip::Job {
    std::future<std::vector<std::int16_t>> result;
};

AudioClip::AudioClip(std::string name, float seconds, Generator generator, int channels)
    : AudioClip(std::move(name), seconds, channels, [generator = std::move(generator)](int count) {
          std::vector<float> wave(count);
          generator(wave);
          std::vector<std::int16_t> samples(count);
          for (int i = 0; i < count; ++i) samples[i] = ToSample(wave[i]);
          return samples;
      }) {}

AudioClip::AudioClip(std::string name, float seconds, Writer writer, int channels)
    : AudioClip(std::move(name), seconds, channels, [writer = std::move(writer)](int count) {
          std::vector<std::int16_t> samples(count);
          writer(samples);
          return samples;
      }) {}

AudioClip::AudioClip(std::string name, float seconds, int channels, Maker maker)
    : name(std::move(name)),
      frames(std::max(1, RoundToInt(seconds * SampleRate))),
      channels(channels),
      make(std::move(maker)) {}

// Defined here because the unique_ptr needs the complete Job to delete it.
AudioClip::~AudioClip() = default;

const std::vector<std::int16_t>& AudioClip::Samples() {
    // The job is detached before its result is fetched. If making failed, get rethrows here, and
    // the next call tries again on this thread.
    if (samples.empty()) samples = job ? std::exchange(job, nullptr)->result.get() : make(frames * channels);
    return samples;
}

bool AudioClip::Prepare() {
    if (!samples.empty() || released || Length() < LongClipSeconds) return true;
    if (!job) job = std::make_unique<Job>(Job{std::async(std::launch::async, make, frames * channels)});
    return job->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Short clips made ahead take turns: made all at once, each on its thread would leave a heap of its own behind.
void AudioClip::MakeAhead() {
    if (!samples.empty() || released || job) return;
    if (Length() >= LongClipSeconds) {
        Prepare();
        return;
    }
    std::promise<void> done;
    // Each job waits for the one queued before it. The shared tail is unguarded, so calls to
    // MakeAhead must not overlap, even for different clips.
    std::shared_future<void> before = std::exchange(lastMadeAhead, done.get_future().share());
    auto turn = [make = make, count = frames * channels, before = std::move(before), done = std::move(done)]() mutable {
        if (before.valid()) before.wait();
        try {
            std::vector<std::int16_t> made = make(count);
            done.set_value();
            return made;
        } catch (...) {
            // A failure must also end the turn, or the clips queued behind would wait forever; the
            // exception itself reaches Samples through the job.
            done.set_value();
            throw;
        }
    };
    job = std::make_unique<Job>(Job{std::async(std::launch::async, std::move(turn))});
}

void AudioClip::Release() {
    if (Length() < LongClipSeconds) return;
    // Assigning a new vector gives the memory back, which clear would not.
    samples = std::vector<std::int16_t>();
    released = true;
}

}  // namespace engine
