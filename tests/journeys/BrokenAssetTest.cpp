// With an asset missing or cut short, the game either goes on without it or stops and names it. Progress is kept.
#include <filesystem>

#include "engine/core/FatalError.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "journeys/Campaign.h"

using namespace engine;
namespace fs = std::filesystem;

namespace test {
namespace {

// Damages one asset at a time in a private copy of the asset folder and tours the game with it,
// starting each time from the same saved progress.
class BrokenAsset : public Campaign {
protected:
    void SetUp() override {
        const std::string root = Files::dataFolder;
        // Set before the launch, so that the progress is written here. The asset copy then goes
        // beside this folder, under the same root.
        Files::dataFolder = root + "/progress";
        Launch(MakeProgress);
        prefs = Files::Read(PrefsPath()).value();
        save = Files::Read(SavePath()).value();
        fs::copy(Files::assetFolder, root + "/assets", fs::copy_options::recursive);
        Files::assetFolder = root + "/assets";
    }

    // A few of different kinds; in full, one drawing and every other file.
    static std::vector<std::string> Victims() {
        if (Rounds(false, true)) {
            std::vector<std::string> all = Files::ListTree(Files::assetFolder);
            // Keeps the front entry as the one drawing, which works only if the listing puts an
            // art file first. The name is captured by value because erase_if moves the elements
            // while it runs.
            std::erase_if(all, [first = all.front()](const std::string& file) {
                return file.starts_with("art/") && file != first;
            });
            return all;
        }
        // Eight files for eight shards, so each shard tests one in the short form.
        return {"data/classic/AllCarData.json",
                "data/CarDatabase/pipit.json",
                "data/RimDatabase/RimDatabase.json",
                "data/vehicles/pipit.json",
                "fonts/Inter-Bold.otf",
                "strings/turkish/menu.json",
                "shaders/lit.frag",
                "data/probes/Showroom.json"};
    }

    // Only these three sections are compared, so a tour may change the rest of the save. Each must
    // be present, as the results of Find are dereferenced unchecked.
    static std::string Belongings(const std::string& saveText) {
        const Json saved = Json::Parse(saveText).value();
        return saved.Find("economy")->Dump() + saved.Find("item")->Dump() + saved.Find("garage")->Dump();
    }

    static void Tour(const std::string& victim) {
        try {
            StartGame();
            if (victim.starts_with("shaders/") || victim.starts_with("art/"))
                Play("shot " + Files::dataFolder + "/shot.png");
            Play("tap Garage \n until scene GarageScene \n wait 2 \n tap Leave \n tap Drive");
            ReachMenu();
            Play("tap Play \n tap FreeDrive \n tap DriftTrack \n until scene DriftTrack \n hold Throttle \n wait 0.5");
            fmt::print("Went on without {}\n", victim);
        } catch (const FatalError& failure) {
            fmt::print("Stopped without {}: {}\n", victim, failure.what());
            // The message must hold the file name without folder or extension, such as "lit" for
            // shaders/lit.frag.
            EXPECT_TRUE(Contains(failure.what(), fs::path(victim).stem().string()));
            std::fflush(stdout);
            // Ends the process on the spot, so this must run inside Isolated. Since _exit does not
            // flush stdio, the output is flushed first, and the exit code carries any failed
            // expectation.
            _exit(HasFailure() ? 1 : 0);
        }
    }

    std::string prefs, save;
};

}  // namespace

TEST_P(BrokenAsset, TheGameGoesOnOrNamesItAndKeepsProgressLong) {
    AllowError("");
    const std::vector<std::string> victims = Victims();
    // Shard 2 takes victims 2, 10, 18 and so on, so no file is tested by two shards.
    for (int i = GetParam(); i < Count(victims); i += Shards) {
        const std::string path = Files::assetFolder + "/" + victims[i], whole = Files::Read(path).value();
        for (const bool missing : {true, false}) {
            SCOPED_TRACE(victims[i] + (missing ? " missing" : " cut short"));
            Files::Write(PrefsPath(), prefs);
            Files::Write(SavePath(), save);
            // Cutting starts from the text read at the beginning, so it also brings back the file
            // deleted in the round before.
            missing ? Files::Delete(path) : Files::Write(path, whole.substr(0, whole.size() / 2));
            Isolated([&] { Tour(victims[i]); });
            EXPECT_TRUE(Contains(Files::Read(PrefsPath()).value(), "CarUpgradeHasDataDefault"));
            EXPECT_EQ(Belongings(Files::Read(SavePath()).value()), Belongings(save));
        }
        // Made whole again, so that the next victim is the only damaged file.
        Files::Write(path, whole);
    }
}

INSTANTIATE_TEST_SUITE_P(Robustness, BrokenAsset, testing::Range(0, Campaign::Shards));

}  // namespace test
