// Each of the player's actions in the newer garage reaches the save file in one write, so that being killed, a failing
// write or a full disk leaves the store as it was before the action or as it is after it, never in between.
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "Journey.h"
#include "engine/core/App.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "game/classic/core/notifications/ProgressNotice.h"
#include "game/services/ServicesFixture.h"
#include "journeys/GarageLoading.h"
#include "support/Harness.h"
#include "support/Touches.h"

using namespace test;

namespace {

using enum Files::Step;

void OpenGarage() {
    WaitForGarageScene("GarageScene");
    RunFrames(4);
}

// Some shops take three frames to open.
void Taps(std::initializer_list<const char*> targets) {
    for (const char* target : targets) {
        Tap(target);
        RunFrames(4);
    }
}

// Counts the writes that get as far as opening their file.
int CountWrites(const std::function<void()>& action) {
    int writes = 0;
    Files::shouldFail = [&writes](Files::Step step, const std::string& path) {
        writes += step == Open && path == SavePath();
        return false;
    };
    action();
    Files::shouldFail = nullptr;
    return writes;
}

TEST(GarageSaving, BuyingACarWritesTheSaveOnce) {
    Launch({.scene = "BootScene"}, [] {
        OpenGarage();
        Taps({"Play"});
        // The car that comes onto the floor is set up in the same frame, and stored with the purchase.
        EXPECT_EQ(CountWrites([] {
                      Tap("\"SATIN AL\"");
                      RunFor(3);
                  }),
                  1);
        EXPECT_EQ(SaveOnDisk().profile.activeVehicleId, "pipit");
    });
}

// A preview car takes on its stored paint, or stores its defaults; looking at cars must not write at every channel.
TEST(GarageSaving, AFirstLaunchThatLooksAtTheFirstCarWritesTheSaveAtMostFourTimes) {
    Isolated([] {
        const int writes = CountWrites([] {
            StartGame({.scene = "BootScene"});
            OpenGarage();
            Taps({"Play"});
            RunFor(3);
            App::Shutdown();
        });
        fmt::print("writes for a first look: {}\n", writes);
        EXPECT_LE(writes, 4);
    });
}

void InGarage(const std::function<void()>& steps) {
    Launch({.scene = "GarageScene"}, [&] {
        OpenGarage();
        steps();
    });
}

TEST(GarageSaving, ThePlayerIsToldOnceUntilAWriteSucceedsAgain) {
    AllowError("[SaveService] Save failed: ");
    SeedPipit(20000);
    InGarage([] {
        bool failing = true;
        Files::shouldFail = [&failing](Files::Step step, const std::string& path) {
            return failing && step == Rename && path == SavePath();
        };
        const auto told = [] { return SeesText("Progress cannot be saved."); };
        Taps({"Customize", "\"Stage 1\"", "\"SATIN AL (1200)\""});
        EXPECT_TRUE(told());
        RunFor(ProgressNotice::ShownSeconds + 1);
        EXPECT_FALSE(told());
        Taps({"\"Stage 2\"", "Action"});
        EXPECT_FALSE(told());
        const std::int64_t money = ServiceManager::Get<IEconomyService>()->Get(CurrencyType::Money);
        EXPECT_LT(money, 20000 - 1200);

        failing = false;
        App::SetPaused(true);
        App::SetPaused(false);
        EXPECT_EQ(SaveOnDisk().economy.balances.at(0).amount, money);
        failing = true;
        Taps({"\"Stage 3\"", "Action"});
        EXPECT_TRUE(told());
        Files::shouldFail = nullptr;
    });
}

// One of the player's actions: how the store comes to be as it is before, the taps up to it, and the action.
struct Action {
    std::string name;
    std::function<void()> prepare;
    PlaytestOptions options;
    std::function<void()> approach;
    std::function<void()> act;

    friend void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }
};

const std::vector<Action>& Actions() {
    static const std::vector<Action> actions{
        {"FirstLaunch", [] {}, {.scene = "BootScene"}, [] {}, OpenGarage},
        {"CarPurchase",
         [] { Launch({.scene = "BootScene"}, OpenGarage); },
         {.scene = "GarageScene"},
         [] {
             OpenGarage();
             Taps({"Play"});
         },
         [] {
             Tap("\"SATIN AL\"");
             RunFor(1);
         }},
        {"UpgradePurchase",
         [] { SeedPipit(5000); },
         {.scene = "GarageScene"},
         [] {
             OpenGarage();
             Taps({"Customize", "\"Stage 1\""});
         },
         [] { Taps({"\"SATIN AL (1200)\""}); }},
        {"PartPurchase",
         [] { SeedPipit(5000); },
         {.scene = "GarageScene"},
         [] {
             OpenGarage();
             Taps({"Customize", "Body", "\"Spoiler\"", "\"Race Spoiler\""});
         },
         [] { Taps({"\"SATIN AL\""}); }},
        {"KitPurchase",
         [] { SeedPipit(20000); },
         {.scene = "GarageScene"},
         [] {
             OpenGarage();
             Taps({"Customize", "Body", "\"Street Kit\""});
         },
         [] { Taps({"Action"}); }},
        {"PackPurchase",
         [] { SeedPipit(10000, 5); },
         {.scene = "GarageScene"},
         [] {
             OpenGarage();
             Taps({"AddMoney"});
         },
         [] { Taps({"pack_cash_2"}); }},
        {"Sale",
         [] {
             SeedPipit(20000);
             InGarage([] { Taps({"Store", "Action", "Special", "Action"}); });
         },
         {.scene = "GarageScene"},
         [] {
             OpenGarage();
             Taps({"Inventory", "Parts", "\"Street Spoiler\""});
         },
         [] { Taps({"Sell"}); }},
        {"Spin",
         [] { SeedPipit(5000); },
         {.scene = "GarageScene"},
         [] {
             OpenGarage();
             Taps({"Store", "Warehouse", "Action"});
         },
         [] {
             Taps({"\"Money\"", "Skip"});
             EXPECT_TRUE(RunUntil([] { return CanReach("Claim"); }, 5));
         }},
        {"PaintConfirmation",
         [] { SeedPipit(5000); },
         {.scene = "GarageScene"},
         [] {
             OpenGarage();
             Taps({"Customize", "Color", "Blue"});
         },
         [] { Taps({"\"Onayla\""}); }},
    };
    return actions;
}

// The stored tree with its times left out, which a later write changes. A missing file reads as the fresh tree that
// would take its place.
std::string Normalized(const std::optional<std::string>& text) {
    std::optional<Json> json = Json::Parse(text.value_or(ToJson(SaveData{})));
    if (!json) return "not JSON: " + text.value_or("");
    const std::function<void(Json&)> clear = [&clear](Json& node) {
        for (std::size_t i = 0; i < node.items.size(); ++i) {
            if (i < node.keys.size() && node.keys[i].ends_with("Unix")) node.items[i] = Json::Integer(0);
            clear(node.items[i]);
        }
    };
    clear(*json);
    return json->Dump(Json::Style::Indented);
}

std::string StoredNow() {
    return Normalized(Files::Exists(SavePath()) ? Files::Read(SavePath()) : std::nullopt);
}

// Every file of the data folder.
using Store = std::map<std::string, std::string>;

Store TakeStore() {
    Store store;
    for (const std::string& file : Files::ListTree(Files::dataFolder))
        store[file] = Files::Read(Files::dataFolder + "/" + file).value_or("");
    return store;
}

void PutStore(const Store& store) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Files::dataFolder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    for (const auto& [file, text] : store) {
        Files::CreateFolder(std::filesystem::path(Files::dataFolder + "/" + file).parent_path());
        Files::Write(Files::dataFolder + "/" + file, text);
    }
}

enum class Way { Kill, FailOnce, FailForGood };

std::string Tally() {
    return Files::dataFolder + "/steps";
}

// Plays the action in a launch of its own. The steps of the save file's writes are counted from the action on (from
// the start for a first launch): at step number `at` the process is killed, or that step fails, or all from it on
// fail. True when the process was killed.
bool PlayAction(const Action& action, int at, Way way) {
    std::fflush(stdout);
    const pid_t game = fork();
    if (game == 0) {
        int steps = 0;
        const auto arm = [&] {
            // Getting there may have stored something already.
            Files::Write(Tally() + ".before", StoredNow());
            Files::shouldFail = [&steps, at, way](Files::Step step, const std::string& path) {
                if (step == Read || path != SavePath()) return false;
                const int number = steps++;
                std::ofstream(Tally()) << steps;
                if (number == at && way == Way::Kill) kill(getpid(), SIGKILL);
                return way == Way::FailForGood ? number >= at : number == at;
            };
        };
        std::ofstream(Tally()) << 0;
        if (action.name == "FirstLaunch") arm();
        StartGame(action.options);
        action.approach();
        if (action.name != "FirstLaunch") arm();
        action.act();
        Files::Write(Tally() + ".after", StoredNow());
        // While it is not being kept, the player is told so.
        if (ServiceManager::Get<ISaveService>()->WriteFailing()) EXPECT_TRUE(SeesText("Progress cannot be saved."));
        App::Shutdown();
        std::fflush(stdout);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(game, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    EXPECT_EQ(status, 0) << "The launch failed";
    return false;
}

class EachWrite : public testing::TestWithParam<Action> {};

TEST_P(EachWrite, KilledOrFailedAnywhereTheStoreIsWhollyBeforeOrAfterTheActionLong) {
    AllowError("[SaveService] Save failed: ");
    AllowError("[Prefs] Progress could not be saved");
    const Action& action = GetParam();
    action.prepare();
    const Store before = TakeStore();
    PlayAction(action, -1, Way::Kill);
    const std::string whollyBefore = Files::Read(Tally() + ".before").value();
    // At the end of the action, and at the quit after it, which may write what came after the action.
    const std::set<std::string> whollyAfter{Files::Read(Tally() + ".after").value(), StoredNow()};
    ASSERT_FALSE(whollyAfter.contains(whollyBefore));
    const int steps = *ParseInt(Files::Read(Tally()).value());

    int kills = 0, failures = 0;
    for (int at = 0; at < steps; ++at) {
        for (Way way : {Way::Kill, Way::FailOnce, Way::FailForGood}) {
            SCOPED_TRACE(fmt::format("step {} of {}, {}", at, steps, static_cast<int>(way)));
            PutStore(before);
            kills += PlayAction(action, at, way);
            failures += way != Way::Kill;
            const std::string stored = StoredNow();
            if (way == Way::FailOnce) {
                // A write that failed is made again by the next one, and by the quit at the latest.
                EXPECT_TRUE(whollyAfter.contains(stored)) << stored;
            } else {
                EXPECT_TRUE(stored == whollyBefore || whollyAfter.contains(stored)) << stored;
            }
            // The game starts again with it.
            if (way == Way::Kill) Launch({.scene = "BootScene"}, [] { WaitForGarageScene("GarageScene"); });
            if (HasFailure()) return;
        }
    }
    fmt::print("{}: {} write steps; {} kills and {} failed writes, nothing lost\n", action.name, steps, kills,
               failures);
}

// A disk that fills up: a small file system of its own on the data folder where the system lets the test mount one,
// or else the file layer made to take fewer bytes than it is offered and then none, as a full disk does.
enum class Disk { Tiny, Simulated };

constexpr std::size_t TinyDiskBytes = 1 << 20;

// In a mount namespace of this process alone, so that nothing is seen outside it, and gone with it.
bool MountTinyDisk() {
    if (unshare(CLONE_NEWNS) != 0) {
        const std::string uid = fmt::format("0 {} 1", getuid()), gid = fmt::format("0 {} 1", getgid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << uid;
        std::ofstream("/proc/self/gid_map") << gid;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string size = fmt::format("size={}", TinyDiskBytes);
    return mount("tmpfs", Files::dataFolder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
}

std::string FillerPath() {
    return Files::dataFolder + "/filler";
}

// Leaves about this much room on the disk.
void LeaveRoom(Disk disk, std::size_t room, int& shortWrites) {
    if (disk == Disk::Simulated) {
        Files::diskRoom = [room, &shortWrites](const std::string&, std::size_t offered) mutable {
            const std::size_t taken = std::min(room, offered);
            shortWrites += taken < offered;
            room -= taken;
            return taken;
        };
        return;
    }
    struct statvfs status {};
    ASSERT_EQ(statvfs(Files::dataFolder.c_str(), &status), 0);
    const std::size_t free = status.f_bavail * status.f_bsize;
    if (free <= room) return;
    std::ofstream filler(FillerPath(), std::ios::binary);
    const std::string block(4096, '\0');
    for (std::size_t left = free - room; left > 0 && filler;) {
        const std::size_t count = std::min(left, block.size());
        filler.write(block.data(), static_cast<std::streamsize>(count));
        left -= count;
    }
}

void FreeTheDisk() {
    Files::diskRoom = nullptr;
    Files::Delete(FillerPath());
}

class FullDisk : public testing::TestWithParam<Disk> {};

TEST_P(FullDisk, APurchaseIsStoredWhollyOrNotAtAllAndThePauseStoresItOnceThereIsRoomLong) {
    AllowError("[SaveService] Save failed: ");
    AllowError("[Prefs] Progress could not be saved");
    const Disk disk = GetParam();
    Isolated([disk] {
        if (disk == Disk::Tiny && !MountTinyDisk()) GTEST_SKIP() << "This system lets no test mount a file system.";
        Launch({.scene = "BootScene"}, OpenGarage);
        const Store before = TakeStore();
        const auto buy = [] {
            OpenGarage();
            Taps({"Play"});
        };
        InGarage([&] {
            buy();
            Taps({"\"SATIN AL\""});
            Files::Write(Files::dataFolder + "/after", StoredNow());
        });
        const std::string after = Files::Read(Files::dataFolder + "/after").value();
        const std::size_t saveBytes = Files::Read(SavePath())->size();

        int rooms = 0, full = 0, shortWrites = 0;
        for (std::size_t room = 0; room < 2 * saveBytes + 3 * 4096; room += 1024, ++rooms) {
            SCOPED_TRACE(fmt::format("{} bytes of room", room));
            PutStore(before);
            InGarage([&] {
                buy();
                const std::string whollyBefore = StoredNow();
                LeaveRoom(disk, room, shortWrites);
                Taps({"\"SATIN AL\""});
                const std::string stored = StoredNow();
                EXPECT_TRUE(stored == whollyBefore || stored == after) << stored;
                if (ServiceManager::Get<ISaveService>()->WriteFailing()) {
                    EXPECT_EQ(stored, whollyBefore);
                    EXPECT_TRUE(SeesText("Progress cannot be saved."));
                    std::ofstream(Files::dataFolder + ".full", std::ios::app) << (shortWrites > 0 ? "s" : "x");
                }
                FreeTheDisk();
                App::SetPaused(true);
                App::SetPaused(false);
                EXPECT_EQ(SaveOnDisk().profile.activeVehicleId, "pipit");
                EXPECT_EQ(SaveOnDisk().economy.balances.at(0).amount, 13000);
            });
            if (HasFailure()) return;
        }
        const std::string met = Files::Read(Files::dataFolder + ".full").value_or("");
        Files::Delete(Files::dataFolder + ".full");
        full = Count(met);
        shortWrites = static_cast<int>(std::ranges::count(met, 's'));
        fmt::print("{} disk: {} rooms tried, {} purchases met a full disk ({} after a short write), nothing lost\n",
                   disk == Disk::Tiny ? "tiny" : "simulated", rooms, full, shortWrites);
        EXPECT_GT(full, 0);
        if (disk == Disk::Simulated) EXPECT_GT(shortWrites, 0);
    });
}

INSTANTIATE_TEST_SUITE_P(GarageSaving, FullDisk, testing::Values(Disk::Tiny, Disk::Simulated),
                         [](const auto& info) { return info.param == Disk::Tiny ? "Tiny" : "Simulated"; });

INSTANTIATE_TEST_SUITE_P(GarageSaving, EachWrite, testing::ValuesIn(Actions()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
