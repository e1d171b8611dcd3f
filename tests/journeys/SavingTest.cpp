// Progress survives failing disks, being killed, and damaged files.
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/core/App.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/math/Random.h"
#include "engine/storage/Prefs.h"
#include "game/classic/core/notifications/ProgressNotice.h"
#include "journeys/Campaign.h"

using namespace engine;

namespace test {
namespace {

// Runs the game against failing file operations, sudden kills and damaged files, then checks what
// the two stores hold. SetUp plays once to make progress and keeps both texts, and Restore puts
// them back so that a round can start from a known state. The test parameter is the shard number
// and also seeds the random stream, so each shard makes its own choices. The last test stands
// outside the fixture and follows the notice shown when progress cannot be saved.
class Saving : public Campaign {
protected:
    void SetUp() override {
        Launch(MakeProgress);
        prefs = Files::Read(PrefsPath()).value();
        save = Files::Read(SavePath()).value();
    }

    // Everything in the data folder goes first, including files set aside in earlier rounds, which
    // could otherwise satisfy IsSetAside.
    static void Restore(const std::string& prefsText, const std::string& saveText) {
        for (const std::string& file : Files::ListTree(Files::dataFolder))
            Files::Delete(Files::dataFolder + "/" + file);
        Files::Write(PrefsPath(), prefsText);
        Files::Write(SavePath(), saveText);
    }

    // Compares the whole content, so a file set aside counts only if the damaged text was kept
    // unchanged.
    static bool IsSetAside(const std::string& text) {
        for (const std::string& file : Files::ListTree(Files::dataFolder)) {
            if (file.ends_with(".unreadable") && Files::Read(Files::dataFolder + "/" + file) == text) return true;
        }
        return false;
    }

    // Both stores still hold what was bought before.
    static void ExpectWhole() {
        const std::optional<Json> stored = Json::Parse(Files::Read(PrefsPath()).value_or(""));
        ASSERT_TRUE(stored && stored->Find("CarUpgradeHasDataDefault") && stored->Find("Inventory"));
        // The inventory is stored as a string that holds JSON itself, so it needs a second parse;
        // the outer one would not notice damage inside it.
        EXPECT_TRUE(FromJson<InventoryData>(stored->Find("Inventory")->text));
        const std::string saved = Files::Read(SavePath()).value_or("");
        EXPECT_TRUE(Json::Parse(saved) && Contains(saved, "\"pipit\""));
    }

    // Writes both stores several times.
    static void Spend() {
        Play("tap Garage");
        ReachGarage();
        Play("focus off \n focus on \n tap Leave \n tap Drive");
        ReachMenu();
        menu::Taps({"Customize", "BodyParts", "Hood", "NextPart", "Buy"});
    }

    std::string prefs, save;
    RandomStream random{static_cast<std::uint64_t>(GetParam())};
};

// Lists each value below the given node, but not that node itself. The pointers lead into the
// tree, so they hold only while its item lists are left alone.
void Collect(Json& node, std::vector<Json*>& nodes) {
    for (Json& item : node.items) Collect(*nodes.emplace_back(&item), nodes);
}

// Cuts the text short, or gives one value another type, a huge size or an unknown id. A stored record is a text that
// holds JSON itself, and is mostly damaged from within.
std::string Damaged(const std::string& text, RandomStream& random) {
    std::optional<Json> json = Json::Parse(text);
    std::vector<Json*> nodes;
    if (json) Collect(*json, nodes);
    // A text that does not parse, or has no values inside, can only be cut. This return also
    // guards the use of json and the pick from nodes below.
    if (nodes.empty() || random.Chance(0.03f)) return text.substr(0, random.Range(0, Count(text)));

    Json& node = *random.Pick(nodes);
    std::vector<Json> values{Json::Integer(-1),        Json::Integer(7),
                             Json::Integer(99),        Json::Integer(INT32_MAX),
                             Json::Integer(INT32_MIN), Json::Integer(INT64_MAX),
                             Json::Real(3e38),         Json::Real(-1e300),
                             Json::String("unknown"),  Json::String(""),
                             Json::Bool(true),         Json::Array(),
                             Json::Object(),           Json{}};
    const bool isRecord = node.text.starts_with('{') && random.Chance(0.9f);
    // For a record, the function calls itself on the inner text and stores the result as a string
    // again, so the outer JSON still parses while the record within is damaged.
    node = isRecord ? Json::String(Damaged(node.text, random)) : random.Pick(values);
    return json->Dump();
}

}  // namespace

TEST_P(Saving, EachFileOperationMayFailOnceOrForGoodLong) {
    AllowError("");
    // In full, each operation in turn, until a visit no longer reaches the one to fail. The count leaves each launch
    // in a file written past the files being failed.
    const std::string tally = Files::dataFolder + "/operations";
    int launches = 0, operations = 0;
    for (int round = 0; round < Rounds(1, 1000); ++round) {
        // Integer division gives two rounds in a row the same operation, and the shards share out
        // the numbers. With 4 shards, shard 1 would take operations 1, 1, 5, 5.
        const int failing = round / 2 * Shards + GetParam();
        // The shard number is part of the parity, so even in a run of one round some shards fail a
        // single operation and others fail for good.
        const bool diskFull = (round + GetParam()) % 2;
        SCOPED_TRACE(fmt::format("operation {}, disk full: {}", failing, diskFull));
        Restore(prefs, save);
        Launch([&] {
            // The count starts at -1 and is raised before use, so the first operation that is not
            // a read is number 0. With failing at 3, operations 0 to 2 succeed, then either 3
            // alone fails or 3 and all after it.
            Files::shouldFail = [=, count = -1](Files::Step step, const std::string&) mutable {
                if (step == Files::Step::Read) return false;
                std::ofstream(tally) << ++count + 1;
                return diskFull ? count >= failing : count == failing;
            };
            Spend();
        });
        ++launches;
        operations = ParseInt(Files::Read(tally).value_or("")).value_or(0);
        ExpectWhole();
        // Numbers start at 0, so 12 operations end with number 11; a failing number of 12 was not
        // reached, and higher ones would not be either.
        if (operations <= failing) break;
    }
    fmt::print("{} launches; the last made {} operations\n", launches, operations);
}

TEST_P(Saving, BeingKilledLeavesBothStoresWholeLong) {
    for (int round = 0; round < ShardRounds(1, 200); ++round) {
        // The seed is drawn before the fork, so the parent's stream moves on and the next round
        // plays differently.
        const PlaytestOptions options{.seed = random.Bits(), .scene = round % 2 ? "Menu" : "BootScene"};
        const pid_t game = fork();
        if (game == 0) {
            StartGame(options);
            // The child must not leave this loop, or it would go on to run the rest of the test as
            // a second copy.
            for (;;) {
                Play("monkey 2 \n focus off \n focus on");
                if (App::IsQuitRequested()) App::Shutdown();
            }
        }
        // Between 0.1 and 0.6 seconds, so the kill lands at varying points of starting and
        // playing. The stores are not restored between rounds, so each game starts from what the
        // last one left.
        usleep(random.Range(100'000, 600'000));
        kill(game, SIGKILL);
        // The stores are read only once the child has ended.
        waitpid(game, nullptr, 0);
        ExpectWhole();
    }
    Launch(menu::AtMenu, ReachMenu);
    Launch({.scene = "BootScene"}, ReachGarage);
}

TEST_P(Saving, ADamagedStoreStillLeadsToTheMenuOrTheGarageLong) {
    AllowError("Load failed");
    for (int round = 0; round < ShardRounds(6, 10'000) && !HasFailure(); ++round) {
        // Two rounds in three damage the preferences and the third the garage save; the other
        // store is put back whole.
        const bool classic = round % 3 != 0;
        std::string text = classic ? prefs : save;
        for (int wounds = random.Range(1, 5); wounds > 0; --wounds) text = Damaged(text, random);
        Restore(classic ? text : prefs, classic ? save : text);
        Launch({.scene = classic ? "Menu" : "BootScene"}, [&] {
            classic ? ReachMenu() : ReachGarage();
            // Rounds 1, 7, 13 and so on. These are always classic rounds, so the menu is open for
            // the taps.
            if (round % 6 == 1)
                Play(
                    "tap Play \n tap FreeDrive \n tap DriftTrack \n until scene DriftTrack \n hold Throttle \n wait 1");
        });
        // Damaged text that still parses may be loaded, so only text that is neither JSON nor
        // blank has to be set aside.
        if (!Json::Parse(text) && !IsBlank(text)) EXPECT_TRUE(IsSetAside(text));
        // The loop stops at the first failure, so the text kept here is the one that caused it. It
        // goes outside the data folder, which Restore empties.
        if (HasFailure()) Files::Write(fmt::format("{}/../damaged-{}.json", Files::assetFolder, GetParam()), text);
    }
}

INSTANTIATE_TEST_SUITE_P(Robustness, Saving, testing::Range(0, Campaign::Shards));

// Over the menu and while driving, the main game says once that its progress cannot be saved, and again only after a
// write has succeeded in between.
TEST(SavingNotice, ThePlayerIsToldOnceUntilAWriteSucceedsAgain) {
    AllowError("[Prefs] Progress could not be saved");
    for (const char* scene : {"Menu", "DriftTrack"}) {
        SCOPED_TRACE(scene);
        Launch({.scene = scene}, [] {
            Play("wait 2");
            bool full = true;
            // The hook holds full by reference, so changing the variable fills or frees the disk
            // in mid-run. It must be cleared before the variable goes out of scope.
            Files::shouldFail = [&full](Files::Step step, const std::string& path) {
                errno = ENOSPC;
                return full && step == Files::Step::Write && path.ends_with("/preferences.json");
            };
            const auto told = [] { return SeesText("Progress cannot be saved."); };
            // Each goes to the background with something new to store, and comes back paused.
            const auto leave = [] {
                Prefs::SetInt("ProgressNoticeTest", Prefs::GetInt("ProgressNoticeTest") + 1);
                Play("focus off \n focus on \n wait 0.5");
            };
            leave();
            EXPECT_TRUE(told());
            // Waits until the first notice is gone; otherwise the next check could not tell an old
            // notice from a new one.
            Play(fmt::format("wait {}", ProgressNotice::ShownSeconds + 1));
            EXPECT_FALSE(told());
            leave();
            EXPECT_FALSE(told());

            // One successful write ends the failing state, so the next failure must be told again.
            full = false;
            leave();
            EXPECT_FALSE(Prefs::WriteFailing());
            full = true;
            leave();
            EXPECT_TRUE(told());
            Files::shouldFail = nullptr;
        });
    }
}

}  // namespace test
