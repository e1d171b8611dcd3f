// What the robustness tests share. Each runs a short form; with SLIPANGLE_SOAK set it runs its full count.
#pragma once

#include <unistd.h>

#include "Journey.h"
#include "engine/storage/Files.h"
#include "engine/storage/Scenes.h"
#include "game/classic/menu/MenuFixture.h"

namespace test {

// Its parameter is one of several shards, which run side by side.
class Campaign : public testing::TestWithParam<int> {
public:
    static constexpr int Shards = 8;

protected:
    static int Rounds(int brief, int full) {
        if (!std::getenv("SLIPANGLE_SOAK")) return brief;
        alarm(0);
        return full;
    }
    static int ShardRounds(int brief, int full) { return Rounds(brief, full / Shards); }

    static std::string PrefsPath() { return engine::Files::dataFolder + "/preferences.json"; }
    static std::string SavePath() { return engine::Files::dataFolder + "/saves/default.json"; }

    static void ReachMenu() {
        Play("until scene Menu");
        ASSERT_TRUE(RunUntil([] { return CanReach("Play") || CanReach("Back"); }, 5));
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(SceneCarLoader::Instance->spawnedCar); }, 5));
        RunFor(0.3f);
    }

    static void ReachGarage() { Play("until scene GarageScene \n until text \"STORE\" \n wait 1.5"); }

    // Spends money in both generations and drives, so that both stores hold every kind of record.
    static void MakeProgress() {
        Play("tap Garage");
        ReachGarage();
        menu::Taps({"FirstCar", "Side/Action", "Back", "Leave", "Drive"});
        ReachMenu();
        menu::Taps({"Customize", "Stage2", "BuyStage", "BodyParts", "Spoiler", "NextPart", "Buy", "Back"});
        Play("tap Play \n tap FreeDrive \n tap DriftTrack \n until scene DriftTrack \n wait 1 \n autopilot 7");
    }
};

}  // namespace test
