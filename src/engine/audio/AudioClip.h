// A sound in memory. Its samples are made when something first plays it, so a clip that nothing plays costs nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int SampleRate = 32000;
    // Fills samples, which come as silence of the clip's length with the channels interleaved, in -1..1. It may run
    // on another thread, so it must use nothing but its own captures.
    using Generator = std::function<void(std::vector<float>& samples)>;
    // Fills the samples themselves, which come as zeros: for a clip so long that a copy of it in floats would
    // weigh on memory while it is made. The same rules as for a generator hold.
    using Writer = std::function<void(std::vector<std::int16_t>& samples)>;

    static std::int16_t ToSample(float wave);

    AudioClip(std::string name, float seconds, Generator generator, int channels = 1);
    AudioClip(std::string name, float seconds, Writer writer, int channels = 1);
    ~AudioClip();

    const std::string& Name() const { return name; }
    float Length() const { return static_cast<float>(frames) / SampleRate; }
    int Frames() const { return frames; }
    int Channels() const { return channels; }

    // Waits for them if need be.
    const std::vector<std::int16_t>& Samples();
    // True when Samples would not hold up the frame, or when the sound device has the clip already; otherwise it has
    // them made in the background.
    bool Prepare();
    // Has the samples made on another thread unless they are there or on their way: for a clip that plays unheard for
    // now, so that the frame in which it is first heard does not wait for them.
    void MakeAhead();
    // For the sound device, once it holds its own copy: a long clip lets its samples go, as they would otherwise be
    // kept twice. Samples makes them again, on the calling thread.
    void Release();

private:
    struct Job;
    using Maker = std::function<std::vector<std::int16_t>(int count)>;

    AudioClip(std::string name, float seconds, int channels, Maker maker);

    std::string name;
    int frames, channels;
    Maker make;
    std::unique_ptr<Job> job;
    std::vector<std::int16_t> samples;
    bool released = false;
};

}  // namespace engine
