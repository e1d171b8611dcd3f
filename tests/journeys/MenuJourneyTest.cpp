// The classic menu by touch, through the real scenes and across launches.
#include "Journey.h"
#include "engine/storage/Scenes.h"
#include "game/classic/menu/MenuFixture.h"
#include "game/missions/progress/MissionSetting.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

namespace test::menu {
namespace {

// Plays the classic menu by taps in real launches, then checks money, owned items, the look of the
// car and the scene reached. Some tests stay in one run begun by StartGame; others use two Launch
// calls, where the second must find what the first one stored. ArriveAt joins the steps: it waits
// for the scene and then for the spawned car, because the checks after it read that car.
void ArriveAt(const std::string& scene) {
    Play("until scene " + scene);
    ASSERT_TRUE(RunUntil([] { return SceneCarLoader::Instance && SceneCarLoader::Instance->spawnedCar; }, 10)) << scene;
    Settle();
}

// The expected values are those of the purchases in WhatWasBoughtIsOnTheRoadAndThereAfterARestart,
// so the two must change together. Starting from 20000, the six prices add up to 17300 and leave
// 2700.
void ExpectTunedCar() {
    const CarCustomizeData& look = *Look().currentData;
    EXPECT_EQ(look.spoiler, 1);
    // The hood was stepped through but left without buying, so the car must still have its first
    // one.
    EXPECT_EQ(look.hood, 0);
    EXPECT_EQ(look.backTiresType, 1);
    EXPECT_EQ(look.frontRimIndex, 2);
    EXPECT_EQ(look.VinilsTextureIndex, 1);
    EXPECT_EQ(Look().BodyColor().HexRgb(), "0055FF");
    const CarProfileManager& profiles = *Car().Get<CarProfileManager>();
    // Compared with the default profile rather than a fixed figure, so retuning the car does not
    // break the check.
    EXPECT_GT(profiles.currentCarProfile.maxPower, profiles.currentCarProfileDefault->maxPower);
    EXPECT_EQ(Money(), 20000 - 6000 - 2800 - 2000 - 3000 - 1500 - 2000);
}

TEST(MenuJourney, EveryModeStartsAndLeadsBackLong) {
    // Each row holds the mode, the choice to tap within it, and the scene that must open. "Level
    // 1" stands in two rows because it leads to a different scene in each mode.
    const std::vector<std::array<std::string, 3>> ways{{"FreeDrive", "City", "City"},
                                                       {"FreeDrive", "DriftTrack", "DriftTrack"},
                                                       {"FreeDrive", "RacingTrack", "RacingTrack"},
                                                       {"Career", "Level 1", "RacingTrack"},
                                                       {"Special", "Level 1", "Hangar"}};
    StartGame();
    Tap("Drive");
    for (const auto& [mode, choice, scene] : ways) {
        ArriveAt("Menu");
        // Tapped only where it can be reached, so a pass works both from the top of the menu and
        // from a screen below it.
        if (CanReach("Back")) Taps({"Back"});
        Taps({"Play", mode});
        Tap(choice);
        Play("until scene " + scene + "\nwait 2");
        Taps({"Pause"});
        Tap("\"MAIN MENU\"");
    }
    // Each pass checks the return of the pass before it, so the last return needs its own check.
    ArriveAt("Menu");
}

TEST(MenuJourney, TheCarOnTheStandRevsByItselfAndStaysPut) {
    StartGame(AtMenu);
    ArriveAt("Menu");
    const Vec3 parked = Car().transform().Position();
    // Held by reference so that the wait below sees the engine speed change, while idle keeps a
    // copy of the first reading.
    const auto& profile = *Car().Get<CarProfileManager>();
    const float idle = profile.rpm;
    EXPECT_TRUE(RunUntil([&] { return profile.rpm > idle + 1500; }, 12));
    EXPECT_EQ(Car().Get<vehicle_physics::VehicleController>()->gearbox.Gear(), 0);
    // Height is left out on both sides, so only movement along the ground counts.
    EXPECT_LT(Distance(Car().transform().Position().WithY(0), parked.WithY(0)), 0.05f);
}

TEST(MenuJourney, WhatWasBoughtIsOnTheRoadAndThereAfterARestart) {
    Launch(AtMenu, [] {
        Taps({"Customize", "Stage2", "BuyStage", "BodyParts", "Spoiler", "NextPart", "Buy"});
        Taps({"Wheels", "\"TYRE 1\"", "Buy", "Rims", "\"RIM 2\"", "Buy", "Color", "Blue", "BuyColor"});
        Taps({"Vinyl", "\"VINYL 1\"", "Buy", "BodyParts", "Hood", "NextPart", "Back", "Play", "FreeDrive"});
        Tap("DriftTrack");
        ArriveAt("DriftTrack");
        ExpectTunedCar();
    });
    Launch(AtMenu, [] {
        ArriveAt("Menu");
        ExpectTunedCar();
    });
}

TEST(MenuJourney, ACarIsBoughtSwitchedToAndSold) {
    Launch(AtMenu, [] {
        Give("MONEY", 20000);
        Taps({"Store", "\"Brisko Zing\"", "Buy", "Collect", "Back"});
        // Buying alone does not change the car in use; the tap on NextCar does.
        EXPECT_EQ(CarType(), "pipit");
        Taps({"NextCar"});
    });
    Launch(AtMenu, [] {
        ArriveAt("Menu");
        EXPECT_EQ(CarType(), "zing");
        EXPECT_EQ(Money(), 4000);
        Taps({"Inventory", "\"Brisko Zing\"", "Sell", "\"SELL\"", "Collect"});
        // Selling the car in use must fall back to the one owned before.
        EXPECT_EQ(CarType(), "pipit");
        EXPECT_EQ(Amount("zing"), 0);
        EXPECT_EQ(Money(), 4000 + 14400);
    });
}

TEST(MenuJourney, AClaimAndACaseCutShortByQuittingAreEachPaidOnce) {
    // With a single possible item, the prize of the case is known beforehand.
    Items().caseBundles.front().caseItems = {{"KEY EPIC", 1, 100}};
    auto& missions = Assets::Require<MissionSetting>(MissionSetting::Path);
    const MissionSetting::Mission first = missions.dailyMission.front();
    Launch(AtMenu, [&] {
        Settle();
        missions.SetMission(first.taskType, first.amount);
        // The taps end on Buy2 with no Collect after it, so the launch ends before the prize is
        // collected.
        Taps({"Missions", "Claim", "Collect", "Back", "Store", "Cases", "Buy2"});
    });
    Launch(AtMenu, [&] {
        Taps({"Missions"});
        EXPECT_FALSE(CanReach("Claim"));
        // The reward is counted once and the 2000 for the case is taken once; a second payment or
        // charge would shift the sum.
        EXPECT_EQ(Money(), 20000 + first.rewards.front().rewardAmount - 2000);
        EXPECT_EQ(Amount("KEY EPIC"), 1);
    });
}

void ExpectEveryScreenFits() {
    for (const char* type : {"brawler", "vespera-SPOILER-2", "KEY LEGENDARY", "WHEEL-2"}) Give(type);
    Give("MONEY", 1'000'000);
    // One continuous walk: each target must be reachable from the screen the previous tap left
    // open, so the order matters. Texts are checked after each tap, not just at the end.
    for (const std::string target : {"Play",   "FreeDrive", "Back",  "Back",  "Missions", "Weekly",    "Achievements",
                                     "Back",   "Inventory", "Back",  "Store", "ForYou",   "Specials",  "Cases",
                                     "Coins",  "Money",     "Keys",  "Other", "Back",     "Customize", "BodyParts",
                                     "Wheels", "Rims",      "Vinyl", "Color", "PaintRim", "Blue",      "Back"}) {
        Taps({target});
        EXPECT_EQ(OverflowingTexts(), std::vector<std::string>{}) << target;
    }
}

TEST(MenuJourney, NoTextOverflowsAtAnyAspectOrLanguageLong) {
    for (const Vec2 size : {Vec2{1024, 768}, {1280, 800}, {1280, 720}, {1680, 720}}) {
        for (const char* language : {"English", "Turkish"}) {
            SCOPED_TRACE(std::to_string(size.x) + " by " + std::to_string(size.y) + " " + language);
            // Each of the eight launches starts without the items and money given in the one
            // before.
            UseFreshDataFolder();
            Launch({.size = size, .language = language, .scene = "Menu"}, ExpectEveryScreenFits);
        }
    }
}

}  // namespace
}  // namespace test::menu
