/*
 * Checks the looping sounds sample by sample, without playing them: effects, engine loops and
 * songs all go through one helper that compares the seam with the steps inside the clip and the
 * peak with the sample range.
 */
#include "content/sounds/Sounds.h"

#include <gtest/gtest.h>

#include "content/kit/SoundKit.h"
#include "engine/storage/Resources.h"
#include "packages/engine_sound/EngineVoice.h"

using namespace engine;

namespace {

// The step from the last sample round to the first may be no greater than those inside the clip.
void ExpectSeamless(AudioClip& clip) {
    const std::vector<std::int16_t>& samples = clip.Samples();
    // Held as int, because two 16-bit samples can lie up to 65,535 apart.
    int largestStep = 0, peak = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        peak = std::max(peak, std::abs(samples[i]));
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << clip.Name();
    // The peak must lie between 16,383 and 32,767, both excluded: loud enough, yet short of the
    // limit where waves are cut flat.
    EXPECT_GT(peak, INT16_MAX / 2) << clip.Name();
    EXPECT_LT(peak, INT16_MAX) << clip.Name();
}

}  // namespace

TEST(Sounds, LoopsNeitherClickNorClip) {
    for (const char* name :
         {"horn", "siren", "skid", "wind", "whistle", "whine", "traffic_engine", "hydraulic", "footsteps"}) {
        ExpectSeamless(*kit::Sound(name));
    }
    for (float rpm : {1200.0f, 6000.0f}) ExpectSeamless(*engine_sound::EngineLoop({"four"}, rpm, true));
    for (const std::string& song : content::MusicPlaylist()) ExpectSeamless(*Resources::Get<AudioClip>(song));
}
