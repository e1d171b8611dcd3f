// Listens to the city as a player hears it, through the mixer and the device, while driving into traffic.
#include <algorithm>

#include "Journey.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Synth.h"
#include "engine/core/App.h"
#include "engine/storage/Resources.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/settings/SettingManager.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"
#include "packages/spline/Spline.h"
#include "support/FrameRunner.h"
#include "support/TestTown.h"

using namespace engine;
using namespace test;
using namespace Dorvu;

namespace {

constexpr int Rate = AudioClip::SampleRate;

// Keeps what the device mixes, frame by frame, on the first channel.
class Ears {
public:
    // The frame runner set here captures this, so the object must stay in place while frames run.
    // Each test creates it before its first Play, so that nothing audible goes unrecorded.
    Ears() {
        // A song is made on another thread in real time, and the frames here run faster than that.
        for (const std::string& key : content::MusicPlaylist()) songs.push_back(Resources::Get<AudioClip>(key));
        // Asking for the samples now gets the slow work done before the first fast frame could
        // need them.
        for (const auto& song : songs) song->Samples();
        EXPECT_TRUE(AudioDevice::OpenLoopback());
        SetFrameRunner([this] {
            App::Frame(FrameSeconds);
            // Mix takes whole sample frames, but a frame's time may be worth a fraction more. The
            // fraction stays in owed for the next call: were a frame worth 735.5, the mixes would
            // be 735 and 736 by turns. Without this the recording would drift away from game time.
            owed += Rate * FrameSeconds;
            const std::vector<float> mixed = AudioDevice::Mix(static_cast<int>(owed));
            owed -= static_cast<int>(owed);
            // Two channels are interleaved, so a step of 2 keeps the first. One entry in heard is
            // therefore one sample frame.
            for (std::size_t i = 0; i < mixed.size(); i += 2) heard.push_back(mixed[i]);
        });
    }

    // Its size also serves the tests as a clock: divided by a window's length, it gives the index
    // of the window being recorded at that moment.
    std::vector<float> heard;

private:
    // Holds the clips made in the constructor for as long as the test listens.
    std::vector<std::shared_ptr<AudioClip>> songs;
    double owed = 0;
};

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Root mean square over windows of 50 ms, of what lies above the engine's lowest notes, where the ear is keenest.
std::vector<float> BrightLevels(const std::vector<float>& samples) {
    constexpr int Window = Rate / 20;
    synth::Filter filter(700);
    std::vector<float> levels;
    float sum = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The filter carries its state from sample to sample, so it must be fed the whole
        // recording in order, not one window at a time.
        sum += Square(filter.High(samples[i]));
        // Closes a window on its last sample and resets the sum for the next in the same step. An
        // unfinished window at the end gives no level.
        if ((i + 1) % Window == 0) levels.push_back(std::sqrt(std::exchange(sum, 0.0f) / Window));
    }
    return levels;
}

// Root mean square over windows of 5 ms.
std::vector<float> Levels(const std::vector<float>& samples) {
    constexpr int Window = Rate / 200;
    std::vector<float> levels;
    // Stops at the last whole window, so a recording shorter than 5 ms yields no levels at all.
    for (std::size_t i = 0; i + Window <= samples.size(); i += Window) {
        float sum = 0;
        for (std::size_t j = i; j < i + Window; ++j) sum += Square(samples[j]);
        levels.push_back(std::sqrt(sum / Window));
    }
    return levels;
}

}  // namespace

TEST(CityMix, TheMenusEngineRisesFromSilenceOnceWithNoFalseStart) {
    constexpr float Silence = 0.0005f;
    // At 5 ms a window, 40 windows are 0.2 s and 200 are one second.
    constexpr std::size_t TheClick = 40, ASecond = 200;  // windows
    Launch({.scene = "Menu"}, [] {
        const SettingManager::SharedData settings = SettingManager::LoadSettings();
        // The music is muted in a launch of its own, before the one that listens, so that it can't
        // be mistaken for the engine.
        settings->musicVolume = 0;
        Data::SaveData(*settings, SettingManager::SettingData::Key);
    });
    Launch({.scene = "Title"}, [] {
        Ears ears;
        Play("wait 1");
        // Turns the sample count at the tap into an index into levels, which has Rate / 200
        // samples to a window.
        const std::size_t tapped = ears.heard.size() / (Rate / 200);
        Play("tap Drive \n until scene Menu \n wait 3");
        const std::vector<float> levels = Levels(ears.heard);
        const auto sounding = [](float level) { return level > Silence; };
        // The search begins 0.2 s after the tap, or the click of the button would pass for the
        // start of the engine.
        const auto onset = std::find_if(levels.begin() + tapped + TheClick, levels.end(), sounding);
        // The checks below read up to a second past the onset, so that much must have been
        // recorded.
        ASSERT_LT(onset + ASecond, levels.end());
        EXPECT_TRUE(std::all_of(onset, onset + ASecond, sounding)) << "it falls silent after it has begun";
        // The loudest window in the second half of that second is the measure for the start. With
        // a settled level of 0.1, the first window must stay below 0.02 and the first four, 20 ms,
        // below 0.05.
        const float settled = *std::max_element(onset + ASecond / 2, onset + ASecond);
        EXPECT_LT(*onset, 0.2f * settled);
        EXPECT_LT(*std::max_element(onset, onset + 4), 0.5f * settled) << "it starts at full level";
    });
}

TEST(CityMix, StaysUnderFullScaleAndACrashStandsOutOverTheEngine) {
    Launch({.scene = "City"}, [] {
        Ears ears;
        Play("wait 4");
        const Ref<TrafficVehicleAI> victim = StandInTheWay(*TrafficManager::Instance(), 40);
        Play("hold Throttle");
        ASSERT_TRUE(RunUntil([&] { return victim->aiState.crashed; }, 10));
        // Marks the crash in the recording; the frame that caused it has already been mixed by
        // now.
        const std::size_t crashed = ears.heard.size();
        Play("wait 1 \n release Throttle \n autopilot 6");

        // Covers the whole recording, including the crash and the drive that follows.
        EXPECT_LT(Peak(ears.heard), 0.7f);
        const std::vector<float> levels = BrightLevels(ears.heard);
        const std::size_t at = crashed / (Rate / 20);
        // Looks at windows from 1.5 s to 0.2 s before the crash, leaving a gap so that the impact
        // can't raise its own yardstick. The opening wait of 4 s alone fills 80 windows, so going
        // back 30 stays inside the recording.
        const float before = *std::max_element(levels.begin() + at - 30, levels.begin() + at - 4);
        // Starts two windows early because the sound may begin just before the count was taken.
        const float crash = *std::max_element(levels.begin() + at - 2, levels.begin() + at + 4);
        EXPECT_GT(crash, 2 * before);
    });
}

TEST(CityMix, EverySoundOfADriftInTrafficFollowsItsVolumeSetting) {
    Launch({.scene = "Menu"}, [] {
        const SettingManager::SharedData settings = SettingManager::LoadSettings();
        // With all three volumes at zero, a sound that ignores them is the only thing left to
        // hear, and the drive below sets off engine, tyres and traffic to provoke one.
        settings->musicVolume = settings->carVolume = settings->otherVolume = 0;
        Data::SaveData(*settings, SettingManager::SettingData::Key);
    });
    Launch({.scene = "City"}, [] {
        Ears ears;
        Play("wait 4 \n hold Throttle \n wait 3 \n hold Handbrake \n hold Right \n wait 1.5 \n release Handbrake");
        Play("wait 2 \n release Right \n release Throttle \n autopilot 4");
        EXPECT_LT(Peak(ears.heard), 1e-4f);
    });
}
