// Each car's engine, heard through the device at 5,000 rpm under load, has a sound of its own.
#include <fmt/core.h>

#include "content/vehicles/Catalogue.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Synth.h"
#include "engine/core/App.h"
#include "game/vehicle/ProvingGround.h"
#include "support/FrameRunner.h"

using namespace engine;
using namespace test;

namespace {

constexpr int Rate = AudioClip::SampleRate;
constexpr std::array<float, 7> OctaveBands{125, 250, 500, 1000, 2000, 4000, 8000};  // Hz
using Spectrum = std::array<float, OctaveBands.size()>;                             // dB

// Gives the mean power in each band, in decibels. The samples must not be empty, since the sum is
// divided by their number; the test asserts that before it calls.
Spectrum Levels(const std::vector<float>& samples) {
    Spectrum levels{};
    for (std::size_t band = 0; band < OctaveBands.size(); ++band) {
        // A fresh filter for each band, so that nothing of the previous band rings on in it.
        synth::Filter filter(OctaveBands[band], 1.4f);
        double sum = 0;
        for (const float sample : samples) sum += Square(filter.Band(sample));
        // The tiny addend keeps the logarithm finite: a silent band reads -120 dB instead of minus
        // infinity.
        levels[band] = static_cast<float>(10 * std::log10(sum / static_cast<double>(samples.size()) + 1e-12));
    }
    return levels;
}

class EngineVoices : public ProvingGround {
protected:
    void SetUp() override {
        // The device and the frame runner are in place before Open, so frames run from there on
        // are mixed too.
        ASSERT_TRUE(AudioDevice::OpenLoopback());
        SetFrameRunner([this] {
            App::Frame(FrameSeconds);
            owed += Rate * FrameSeconds;
            const std::vector<float> mixed = AudioDevice::Mix(static_cast<int>(owed));
            owed -= static_cast<int>(owed);
            // Mixing goes on in every frame to keep the sound in step, but only what is heard
            // between 4,700 and 5,300 rpm under throttle is kept. Cars are thus compared at like
            // engine speed, whatever their gearing.
            if (listening && std::abs(Car().Get<CarProfileManager>()->rpm - Rpm) < 300) {
                for (std::size_t i = 0; i < mixed.size(); i += 2) heard.push_back(mixed[i]);
            }
        });
        Open();
    }

    static constexpr float Rpm = 5000;
    std::vector<float> heard;
    bool listening = false;  // while the throttle is held
    double owed = 0;
};

TEST_F(EngineVoices, EveryTwoCarsDifferByThreeDecibelsInSomeOctave) {
    std::vector<std::pair<std::string, Spectrum>> cars;
    for (const std::string_view id : content::CarIds) {
        Load(id);
        heard.clear();
        listening = true;
        Press({.throttle = 1}, 12);
        listening = false;
        // At least a tenth of a second must have fallen within the rpm range, or the spectrum
        // would say little.
        ASSERT_GT(heard.size(), Rate / 10) << id;
        cars.emplace_back(id, Levels(heard));
    }
    for (std::size_t a = 0; a < cars.size(); ++a) {
        // Starting at a + 1 takes each pair once and never a car with itself.
        for (std::size_t b = a + 1; b < cars.size(); ++b) {
            // One octave is enough: cars that match in six bands and differ by 4 dB in the seventh
            // pass.
            float most = 0;
            for (std::size_t band = 0; band < OctaveBands.size(); ++band)
                most = std::max(most, std::abs(cars[a].second[band] - cars[b].second[band]));
            fmt::print("{} and {} differ by up to {:.1f} dB\n", cars[a].first, cars[b].first, most);
            EXPECT_GT(most, 3) << cars[a].first << " and " << cars[b].first;
        }
    }
}

}  // namespace
