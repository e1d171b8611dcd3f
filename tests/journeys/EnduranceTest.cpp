// The game stands up to random play, long play and a hostile machine.
#include <malloc.h>

#include "engine/core/App.h"
#include "engine/core/Text.h"
#include "engine/math/Random.h"
#include "game/services/ServiceManager.h"
#include "game/services/save/ISaveService.h"
#include "journeys/Campaign.h"

using namespace engine;

namespace test {
namespace {

class RandomPlay : public Campaign {};
class Endurance : public Campaign {};

// Checks two stores of balances. Either may be absent in the current scene, and is then passed
// over.
void ExpectNoDebts() {
    using namespace Talvoric::Service;
    if (InventoryManager::Instance) {
        for (const auto& [item, amount] : InventoryManager::Instance->inventory.items)
            EXPECT_GE(amount, 0) << item.itemType;
    }
    if (auto* saves = ServiceManager::Find<Save::ISaveService>()) {
        for (const auto& balance : saves->Data().economy.balances) EXPECT_GE(balance.amount, 0);
    }
}

// Taps only what a player would take for a way out, until a home screen shows.
void ExpectAWayOut() {
    const std::vector<std::string> exits = {"CloseAd", "Collect", "Button2", "Button1", "MainMenu", "OK",
                                            "Cancel",  "Claim",   "Skip",    "Back",    "Pause",    "Garage"};
    // Gives the game up to 40 tries, a second before each. A quit request counts as a way out too,
    // since the random taps may have led there.
    for (int tries = 0; tries < 40; ++tries) {
        RunFor(1);
        if (CanReach("Drive") || CanReach("Store") || App::IsQuitRequested()) return;
        const std::string* exit = FindIf(exits, CanReach);
        Tap(exit ? *exit : "8,360");  // a tap beside an open list closes it
    }
    ADD_FAILURE() << "No way out of " << Scenes::ActiveName() << ": " << Join(VisibleTexts(), " | ");
}

// Large blocks are mapped outside the arenas and appear in hblkhd alone, so both numbers are
// needed. Memory already freed but kept by the allocator is not counted.
std::size_t HeapInUse() {
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

}  // namespace

TEST_P(RandomPlay, NothingThrowsNoBalanceGoesNegativeAndThereIsAlwaysAWayOut) {
    const std::string ways[] = {"",
                                "Garage",
                                "FreeDrive City",
                                "Special \"Level 1\"",
                                "Career \"Level 1\"",
                                "FreeDrive DriftTrack",
                                "Garage",
                                "FreeDrive RacingTrack"};
    // A round may end early in Quit, so the shard counts its actions across rounds until it has its share. Each round
    // is a process of its own and leaves its count in a file.
    constexpr int ActionsPerRound = 250;
    const int share = ShardRounds(60, 100'000);
    const std::string tally = Files::dataFolder + "/actions";
    int done = 0, round = 0;
    for (; done < share && !HasFailure(); ++round) {
        // The shard number shifts the start, so shards begin on different ways and move one on
        // with each round. Shards must not exceed the eight entries.
        const std::string& way = ways[(GetParam() + round) % Shards];
        // Shard 2 in round 3 plays seed 2003. The trace below prints way and seed, so a failing
        // round can be played again.
        const PlaytestOptions options{.seed = 1000u * GetParam() + round,
                                      .scene = way == "Garage" ? "BootScene" : "Menu"};
        SCOPED_TRACE(fmt::format("{}, seed {}", way, options.seed));
        Launch(options, [&] {
            RunFor(1);
            if (const Arguments taps(way); taps.Count() > 0) menu::Taps({"Play", taps.Command(), taps.Word(0)});
            // The last round is cut to what is left: with a share of 600 and 500 done, it plays
            // 100.
            const int limit = std::min(ActionsPerRound, share - done);
            int actions = 0;
            for (; actions < limit && !App::IsQuitRequested(); ++actions) {
                Play(Random::Range(0, 40) == 0 ? "focus off \n wait 0.1 \n focus on" : "monkey 1");
                ExpectNoDebts();
            }
            // Written before ExpectAWayOut, so its orderly taps do not count as random actions.
            Files::Write(tally, std::to_string(actions));
            ExpectAWayOut();
        });
        // A round that left no count adds zero. Deleting the file keeps the next round from being
        // credited with this one's actions.
        done += ParseInt(Files::Read(tally).value_or("")).value_or(0);
        Files::Delete(tally);
        // A round with one action or more brings the share nearer, so fewer than share rounds
        // precede the last. Reaching that number means empty rounds, which would otherwise repeat
        // without end.
        ASSERT_LT(round, share) << "Rounds end before any action";
    }
    fmt::print("{} random actions in {} rounds\n", done, round);
}

INSTANTIATE_TEST_SUITE_P(Robustness, RandomPlay, testing::Range(0, Campaign::Shards));

TEST_F(Endurance, MemoryStaysLevelFromMenuToCityAndBackLong) {
    constexpr int WarmUpRounds = 3;
    constexpr std::size_t AllowedGrowth = 3 << 20;
    StartGame(menu::AtMenu);
    std::size_t settled = 0;
    for (int round = 1; round <= Rounds(8, 50); ++round) {
        Play(
            "wait 1 \n tap Play \n tap FreeDrive \n tap City \n until scene City \n wait 1 \n tap Pause \n tap \"MAIN "
            "MENU\"");
        ReachMenu();
        // The baseline is taken after three rounds, when what is loaded once and kept is already
        // in. Rounds must therefore give at least three, or settled stays zero.
        if (round == WarmUpRounds) settled = HeapInUse();
    }
    fmt::print("Heap: {} KiB settled, {} KiB at the end\n", settled >> 10, HeapInUse() >> 10);
    EXPECT_LT(HeapInUse(), settled + AllowedGrowth);
}

TEST_F(Endurance, TheSameScriptAndSeedGiveTheSameLogLong) {
    const std::string script = Files::dataFolder + "/script", log = Files::dataFolder + "/log";
    Files::Write(script,
                 "tap Drive\nuntil scene Menu\ntap Play\ntap FreeDrive\ntap City\nuntil scene City\nwait 1\nautopilot "
                 "40\ncar\ntree Traffic\nmonkey 100\nui\n");
    const auto play = [&] {
        EXPECT_EQ(
            std::system(fmt::format("'{}/../playtest' --seed 5 '{}' >'{}'", Files::assetFolder, script, log).c_str()),
            0);
        return Files::Read(log).value();
    };
    // Both runs write to the same log path, so play returns the text itself. Comparing inside
    // EXPECT_TRUE keeps a failure from printing two whole logs.
    EXPECT_TRUE(play() == play());
}

TEST_F(Endurance, AnUnwritableDataFolderIsReportedAndTheGameGoesOnLong) {
    AllowError("Not a directory");
    AllowError("Analytics");
    Files::Write(Files::dataFolder + "/file", "");
    // A path that leads through a plain file cannot be created by any user, whereas missing write
    // permission would not stop root.
    Files::dataFolder += "/file/data";
    Launch([] {
        MakeProgress();
        EXPECT_GT(Logged("Progress could not be saved"), 0);
        EXPECT_GT(Logged("[SaveService] Save failed"), 0);
    });
}

TEST_F(Endurance, AWindowOfAnyShapeIsDrawnLong) {
    StartGame({.scene = "DriftTrack"});
    // One pixel, a flat strip and a thin column come first; the last size is an ordinary one, on
    // which the menu buttons can be tapped again.
    for (const Vec2 size : {Vec2{1, 1}, {2000, 8}, {8, 1500}, {1280, 720}}) {
        Screen::Resize(size);
        Play("wait 0.3 \n shot " + Files::dataFolder + "/shot.png");
    }
    Play("tap Pause \n tap \"MAIN MENU\"");
    ReachMenu();
}

}  // namespace test
