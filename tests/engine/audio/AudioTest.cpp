// Reads what the mixer really puts out.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/App.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "packages/engine_sound/EngineSound.h"
#include "support/Harness.h"

using namespace engine;
using namespace test;

namespace {

// While Listen() adds up samples, left and right hold mean squares; the root is taken as it
// returns. crossings counts sign changes of the left channel, about two per period, so it stands
// for pitch.
struct Heard {
    float left = 0, right = 0;  // root mean squares
    int crossings = 0;

    float Level() const { return left + right; }
};

// Runs frames first so that what the test has just set reaches the device, then throws one block
// away and measures the next. Samples are interleaved: 2 * i is left, 2 * i + 1 is right.
Heard Listen() {
    constexpr int Frames = 8000;
    RunFrames(20);
    AudioDevice::Mix(Frames);  // lets the gains settle
    const std::vector<float> samples = AudioDevice::Mix(Frames);
    Heard heard;
    // Starts at 1 because the crossing test looks back one frame. Leaving frame 0 out of the sums
    // shifts a mean by about 1/8000, far below the tolerances used here.
    for (int i = 1; i < Frames; ++i) {
        heard.left += Square(samples[2 * i]) / Frames;
        heard.right += Square(samples[2 * i + 1]) / Frames;
        heard.crossings += (samples[2 * i] > 0) != (samples[2 * i - 2] > 0);
    }
    return {std::sqrt(heard.left), std::sqrt(heard.right), heard.crossings};
}

struct Audio : testing::Test {
    // Member initializers run before this body, so the source object already exists when the
    // loopback device opens.
    Audio() {
        EXPECT_TRUE(AudioDevice::OpenLoopback());
        Object::Create("Ears").Add<AudioListener>();
        source.loop = true;
        source.clip = std::make_shared<AudioClip>("tone", 1, [](synth::Wave& wave) {
            for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = 0.5f * synth::Sine(400 * i * synth::SampleTime);
        });
    }
    ~Audio() override { AudioDevice::Close(); }

    AudioSource& source = Object::Create("Source").Add<AudioSource>();
};

}  // namespace

// Gains are in decibels: -6 gives 10^(-6/20), about 0.501. The Music setting must leave an Engine
// source alone, and lifting the mute must bring back the halved level, so the two gains multiply.
TEST_F(Audio, GroupsScaleTheMixAndMuteSilencesIt) {
    source.group = AudioMixer::Group("Engine");
    source.Play();
    const float full = Listen().Level();
    EXPECT_GT(full, 0.1f);
    AudioMixer::SetFloat("Engine", -6);
    AudioMixer::SetFloat("Music", -40);
    EXPECT_NEAR(Listen().Level() / full, 0.5f, 0.02f);
    AudioMixer::SetFloat("Mute", -80);
    EXPECT_LT(Listen().Level(), 1e-4f);
    AudioMixer::SetFloat("Mute", 0);
    EXPECT_NEAR(Listen().Level() / full, 0.5f, 0.02f);
    EXPECT_FALSE(AudioMixer::SetFloat("Unknown", 0));
}

// The listener stays at the origin and +x is its right. Ten times the distance, 2 to 20, gives a
// tenth of the level.
TEST_F(Audio, AFarSourceIsQuieterAndComesFromItsSide) {
    source.spatialBlend = 1;
    source.transform().SetPosition({2, 0, 0});
    source.Play();
    const Heard near = Listen();
    EXPECT_GT(near.right, 2 * near.left);
    source.transform().SetPosition({20, 0, 0});
    EXPECT_NEAR(Listen().Level() / near.Level(), 0.1f, 0.02f);
}

// The clip lasts one second. Half of it plays at time scale 0; the five seconds without focus must
// not count, or it would have ended. Another 0.6 s makes 1.1 s and passes the end.
TEST_F(Audio, ASourceKeepsRealTimeButStandsStillInTheBackground) {
    Time::SetScale(0);
    source.loop = false;
    source.Play();
    RunFor(0.5f);
    float latest[256];
    source.LatestSamples(latest);
    EXPECT_NEAR(*std::max_element(latest, std::end(latest)), 0.5f, 0.01f);
    App::SetFocus(false);
    RunFor(5);
    EXPECT_TRUE(source.IsPlaying());
    App::SetFocus(true);
    RunFor(0.6f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, AnEngineClimbsWithTheRevsAndHardensUnderLoad) {
    auto& sound = *Instantiate(Template("sound/engine/brawler")).Get<engine_sound::EngineSound>();
    sound.currentRpm = 1000;
    const Heard idling = Listen();
    sound.currentRpm = 6000;
    const Heard coasting = Listen();
    // The coasting sound is already measured, so the pedal affects just the Listen() calls below.
    sound.gasPedalPressed = true;
    EXPECT_GT(coasting.crossings, 2 * idling.crossings);
    EXPECT_GT(Listen().Level(), 1.5f * coasting.Level());
    sound.object().SetActive(false);
    EXPECT_LT(Listen().Level(), 1e-4f);
}

// A song weighs megabytes: the device keeps no clip that the game has let go, even while its sound fades out.
TEST_F(Audio, TheDeviceKeepsNoClipThatTheGameHasLetGo) {
    // A weak pointer watches the clip without owning it. No frame runs between Stop() and the
    // expiry check, so the device must let go at once, not at its next update.
    const std::weak_ptr<AudioClip> clip = source.clip;
    source.Play();
    EXPECT_GT(Listen().Level(), 0.1f);
    source.Stop();
    source.clip = nullptr;
    EXPECT_TRUE(clip.expired());
    EXPECT_LT(Listen().Level(), 1e-4f);
}

// A long clip is made in the background and then kept by the device alone; whoever reads it later gets it made again.
TEST_F(Audio, ALongClipThatTheDeviceHoldsStillReadsTheSame) {
    const auto clip = std::make_shared<AudioClip>("long tone", 10, [](synth::Wave& wave) {
        for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = 0.5f * synth::Sine(300 * i * synth::SampleTime);
    });
    while (!clip->Prepare()) std::this_thread::yield();
    source.clip = clip;
    source.Play();
    EXPECT_GT(Listen().Level(), 0.1f);
    EXPECT_TRUE(clip->Prepare());
    // The tone's peak of 0.5 becomes about 16383 in 16-bit samples, and the full frame count must
    // come back.
    const std::vector<std::int16_t> heard = clip->Samples();
    ASSERT_EQ(std::ssize(heard), clip->Frames());
    EXPECT_NEAR(*std::max_element(heard.begin(), heard.end()), 0.5f * INT16_MAX, 1);
}

// A clip that plays unheard for now is made away from the frames, so that the one in which it is first heard does not
// wait for it; it sounds the same.
TEST_F(Audio, AClipPlayingUnheardIsMadeAheadOnAnotherThread) {
    // The maker runs on another thread, hence the atomic. It captures the shared pointer by value,
    // because the fixture's clip can outlive this test's locals.
    auto madeOn = std::make_shared<std::atomic<std::thread::id>>();
    source.clip = std::make_shared<AudioClip>("quiet tone", 1, [madeOn](synth::Wave& wave) {
        *madeOn = std::this_thread::get_id();
        for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = 0.5f * synth::Sine(400 * i * synth::SampleTime);
    });
    source.volume = 0;
    source.Play();
    // These frames give the making its chance to start elsewhere before Samples() asks for the
    // result on this thread.
    RunFrames(2);
    EXPECT_EQ(std::ssize(source.clip->Samples()), source.clip->Frames());
    EXPECT_NE(madeOn->load(), std::this_thread::get_id());
    source.volume = 1;
    EXPECT_GT(Listen().Level(), 0.1f);
}
