// Whatever stands in the place of a store file, the game starts, and keeps progress in a fresh one beside it.
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <filesystem>

#include "Journey.h"
#include "engine/core/Lists.h"
#include "engine/core/Profiler.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "game/classic/menu/MenuFixture.h"
#include "journeys/GarageLoading.h"
#include "packages/analytics/Analytics.h"
#include "support/Harness.h"

using namespace engine;
using namespace test;

namespace {

namespace fs = std::filesystem;

// What can be found where a store file should be.
struct Hostile {
    std::string name;
    std::function<void(const std::string& path)> make;
    bool empty = false;  // a file that holds nothing, or only white space
};

void Link(const std::string& path, const char* target) {
    ASSERT_EQ(symlink(target, path.c_str()), 0);
}

const std::vector<Hostile>& Table() {
    static const std::vector<Hostile> table{
        {"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"link to /dev/zero", [](const std::string& path) { Link(path, "/dev/zero"); }},
        {"link to /dev/urandom", [](const std::string& path) { Link(path, "/dev/urandom"); }},
        {"folder", [](const std::string& path) { ASSERT_TRUE(Files::CreateFolder(path + "/inside")); }},
        {"huge file",
         [](const std::string& path) {
             Files::Write(path, "{}");
             // Sparse, so it takes no room.
             fs::resize_file(path, Files::MaxReadBytes + 1);
         }},
        {"empty file", [](const std::string& path) { Files::Write(path, ""); }, true},
        {"blank file", [](const std::string& path) { Files::Write(path, " \n\t\n"); }, true},
    };
    return table;
}

std::string SetAside(const std::string& path) {
    return path + ".1.unreadable";
}

void ExpectSetAside(const std::string& path) {
    std::error_code ignored;
    EXPECT_TRUE(fs::exists(fs::symlink_status(SetAside(path), ignored))) << path;
    EXPECT_TRUE(Files::IsFile(path)) << path;
}

void Place(const std::string& path, const Hostile& hostile) {
    std::error_code ignored;
    fs::remove_all(Files::dataFolder, ignored);
    Files::CreateFolder(fs::path(path).parent_path());
    hostile.make(path);
}

TEST(HostileStores, ThePreferencesAreSetAsideAndTheMenuOpens) {
    const std::string path = Files::dataFolder + "/preferences.json";
    for (const Hostile& hostile : Table()) {
        SCOPED_TRACE(hostile.name);
        Place(path, hostile);
        const double started = Profiler::Seconds();
        Launch(menu::AtMenu, [] { Play("until scene Menu"); });
        EXPECT_LT(Profiler::Seconds() - started, 30);
        // An empty or blank store is as unreadable as a damaged one.
        ExpectSetAside(path);
        EXPECT_TRUE(Json::Parse(Files::Read(path).value_or("")));
    }
}

TEST(HostileStores, TheGarageSaveIsSetAsideOrStartedAfreshAndTheGarageOpens) {
    AllowError("[SaveService] Load failed: ");
    const std::string path = Files::dataFolder + "/saves/default.json";
    for (const Hostile& hostile : Table()) {
        SCOPED_TRACE(hostile.name);
        Place(path, hostile);
        Launch({.scene = "BootScene"}, [] {
            WaitForGarageScene("GarageScene");
            EXPECT_TRUE(SeesText(FormatGrouped(25000)));
        });
        // An empty or blank save is started afresh in its place, as one that is missing.
        if (hostile.empty) {
            EXPECT_FALSE(Files::Exists(SetAside(path)));
        } else {
            ExpectSetAside(path);
        }
        EXPECT_THAT(Files::Read(path).value_or(""), testing::HasSubstr("\"starterReward\": 1"));
    }
}

TEST(HostileStores, TheEventsAreSetAsideAndStillKept) {
    const std::string path = analytics::FilePath();
    for (const Hostile& hostile : Table()) {
        SCOPED_TRACE(hostile.name);
        Place(path, hostile);
        analytics::LogEvent("level_start");
        if (!hostile.empty) ExpectSetAside(path);
        EXPECT_THAT(Files::Read(path).value_or(""), testing::HasSubstr("\"event\":\"level_start\""));
    }
}

}  // namespace
