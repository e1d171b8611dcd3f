// Scores, levels, open-world events, missions and gifts in the real scenes.
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "content/events/EventPlan.h"
#include "content/maps/Maps.h"
#include "engine/core/App.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/missions/career/CareerPanel.h"
#include "game/missions/hud/MiniMapUI.h"
#include "game/missions/progress/MissionManager.h"
#include "game/missions/progress/MissionSetting.h"
#include "game/missions/score/ScoreManager.h"
#include "game/missions/tasks/CourseTriggers.h"
#include "game/missions/world/GiftManager.h"
#include "game/vehicle/loading/CarPositionSave.h"
#include "journeys/EventJourney.h"
#include "packages/analytics/Analytics.h"

using namespace engine;
using namespace test;
using enum GameManger::GameType;

namespace {

// Positions in the career list, counted from zero, while the game's texts count from one:
// FirstRace is reported as Career_1 and opens level 2.
constexpr int FirstRace = 0, FirstFreeDrift = 1, FirstDriftRun = 3;

// Lets the advertisement run out by itself instead of closing it, since closing it early earns
// nothing. The frames before and after let the game open it and act on its end.
void WatchAdvertisement() {
    RunFrames(3);
    EXPECT_TRUE(CanReach("CloseAd"));
    ASSERT_TRUE(RunUntil([] { return !FindObject("CloseAd"); }, 10));
    RunFrames(3);
}

// Takes a position in TaskManager's list of tasks and sets the car down at rest on that event's
// start pose, which brings up the offer with its Start button.
void EnterMarker(int task) {
    Put(PlayerVehicle()->object(), TaskManager::Instance->tasks[task]->eventStartPose->transform().WorldPose());
}

// The list serves to find the mission's ID by its type; the amount is then read from the mission
// settings under that ID. The type must be in the list, as the result of the search is used
// unchecked.
float ProgressOf(const std::vector<MissionSetting::Mission>& list, const std::string& type) {
    const auto* mission = FindIf(list, [&](const auto& entry) { return entry.taskType == type; });
    return MissionManager::Instance->missionSetting->GetMission(mission->ID).currentAmount;
}

}  // namespace

// The HUD counts down to the next mark of a race and up to the next of a drift, so each table must run one way.
TEST(Events, EachRankTableRunsFromTheBestMarkToTheWorst) {
    using enum GameManger::Map;
    for (const GameManger::Map map : {CityOpen, DirftTrack, RacingTrack}) {
        for (const content::EventPlan& plan : content::EventsOf(map)) {
            // A race is ranked by time, so a lower mark is better; other events are ranked by
            // score. Two equal neighbours fail as well, because the comparison is strict.
            const bool fastestFirst = plan.kind == content::EventKind::Race;
            for (std::size_t rank = 1; rank < plan.ranks.size(); ++rank) {
                const int better = plan.ranks[rank - 1], worse = plan.ranks[rank];
                EXPECT_TRUE(fastestFirst ? better < worse : better > worse) << plan.name << " at rank " << rank + 1;
            }
        }
    }
}

TEST(Events, ADriftScoresAndPaysWhenItsComboEnds) {
    StartGame({.scene = "DriftTrack"});
    RunFor(1);
    const int before = Money();
    bool showedNothingEarned = false;
    ASSERT_TRUE(DriveUntil(
        [&] {
            // The text shows only for a while as the score climbs, so it is looked for at each
            // check and one sighting is kept.
            showedNothingEarned |= SeesText("+0");
            return ScoreManager::Instance->CurrentScore() > 200;
        },
        90));
    EXPECT_TRUE(showedNothingEarned);
    EXPECT_TRUE(SeesText("X" + std::to_string(ScoreManager::Instance->CurrentMultiplier())));
    // The combo is still running here, so nothing may have been paid yet.
    EXPECT_EQ(Money(), before);

    // DriveUntil has switched the autopilot off, so the car rolls out and the combo ends without
    // further driving.
    ASSERT_TRUE(RunUntil([] { return !ScoreManager::Instance->isDriftActive; }, 20));
    EXPECT_GE(Money() - before, 10);
    EXPECT_TRUE(SeesText(std::to_string(Money())));
}

TEST(Events, ALevelRunsFromCountdownToResultPaysOnceAndOpensTheNext) {
    OpenLevel(Career, FirstRace);
    WaitForText("GO");
    DriveToTheEnd();
    EXPECT_TRUE(SeesText("YOU WIN"));
    EXPECT_EQ(OverflowingTexts(), std::vector<std::string>{});
    // The reward is not in the wallet while the result is showing. It arrives on the way to the
    // menu, so the sum is worked out here and compared there.
    const int expected = Money() + CurrentTask().taskRewardMoneyWinFinal;
    const auto record = LevelRecord(Career, FirstRace);
    // A race stores its time in whole seconds, cut and not rounded: 83.7 becomes 83.
    EXPECT_EQ(record.bestScore, TruncateToInt(CurrentTask().currentStartTimeSecond));
    // One star for each goal met; the three truth values add up to 0 to 3.
    EXPECT_EQ(record.Stars(), CurrentTask().IsMet(0) + CurrentTask().IsMet(1) + CurrentTask().IsMet(2));
    EXPECT_NE(Files::Read(analytics::FilePath())->find(R"("level_name":"Career_1","is_success":1)"), std::string::npos);

    Tap("OK");
    WatchAdvertisement();
    Play("until scene Menu");
    RunFor(2);
    // An exact match, so a reward paid both at the result and on leaving would fail.
    EXPECT_EQ(Money(), expected);
    EXPECT_TRUE(SeesText("Win level 2"));
    Tap("Level 2");
    Play("until scene DriftTrack");
}

TEST(Events, ARewardedAdvertisementPaysTwice) {
    OpenLevel(Career, FirstFreeDrift);
    WaitForGo();
    DriveToTheEnd();
    // Read while the result is still open, because the task goes with its scene.
    const int before = Money(), reward = CurrentTask().taskRewardMoneyWinFinal;
    Tap("Double");
    WatchAdvertisement();
    Play("until scene Menu");
    EXPECT_EQ(Money(), before + 2 * reward);
}

// The next advertisement loads on game time, which stands still behind the result.
TEST(Events, AnAdvertisementClosedEarlyPaysNothingAndIsNotOfferedAgainOnThatResult) {
    OpenLevel(Career, FirstFreeDrift);
    WaitForGo();
    DriveToTheEnd();
    const int before = Money(), reward = CurrentTask().taskRewardMoneyWinFinal;
    // Closes the advertisement after 0.2 seconds. The wait of two seconds gives another one time
    // to load, so the second tap on Double would show it if the offer still stood.
    Play("tap Double\nwait 0.2\ntap CloseAd\nwait 2\ntap Double\nwait 0.2");
    EXPECT_FALSE(CanReach("CloseAd"));
    EXPECT_EQ(Money(), before);
    // The plain reward is still due after the failed offer, and OK brings an advertisement of its
    // own before the menu.
    Tap("OK");
    WatchAdvertisement();
    Play("until scene Menu");
    EXPECT_EQ(Money(), before + reward);
}

TEST(Events, ALostLevelStoresNothingAndCanBeTriedAgain) {
    OpenLevel(Career, FirstFreeDrift);
    WaitForGo();
    // The car stands still until the event's remaining time is used up, and one second more for
    // the result to appear.
    RunFor(CurrentTask().currentTimeSecond + 1);
    EXPECT_TRUE(SeesText("YOU LOST"));
    EXPECT_FALSE(CanReach("Double"));
    EXPECT_FALSE(LevelRecord(Career, FirstFreeDrift).IsWon());

    Tap("Retry");
    WaitForGo();
    // Time stands still behind a result, so Retry has to set it going again.
    EXPECT_EQ(Time::Scale(), 1);
}

// A restart holds the run still through its new countdown, and one inside a countdown replaces that countdown.
TEST(Events, ARestartStopsTheClockStartsOnceAndArmsTheZonesAgain) {
    OpenLevel(Career, FirstDriftRun);
    WaitForGo();
    // Goal 1 of this event counts passed zones, so a progress of one means that a zone has been
    // marked and the restart has something to clear.
    const auto passedZone = [] { return CurrentTask().Progress(1) >= 1; };
    ASSERT_TRUE(DriveUntil(passedZone, 60));
    // The second restart comes about a second after the first, while that countdown is still
    // running.
    for (int time = 0; time < 2; ++time) Play("tap Pause\ntap Restart\nwait 1");
    EXPECT_FALSE(CurrentTask().IsRunning());
    EXPECT_EQ(CurrentTask().currentStartTimeSecond, 0);
    // The two clocks run in opposite directions: time used is back at zero and time left is back
    // at its full length.
    EXPECT_EQ(CurrentTask().currentTimeSecond, CurrentTask().maxTimeSecond);
    EXPECT_LT(Distance(PlayerVehicle()->transform().Position(), CurrentTask().carSpawnPos->Position()), 0.5f);
    for (const auto& zone : CurrentTask().GetAllInChildren<DriftZone>()) EXPECT_FALSE(zone->IsOk);

    WaitForGo();
    // Close to zero just after the start, which shows that the clock did not run during the
    // countdown.
    EXPECT_LT(CurrentTask().currentStartTimeSecond, 0.1f);
    EXPECT_TRUE(DriveUntil(passedZone, 60));
    // One start at the beginning and one after both restarts. The countdown that was replaced must
    // not start the level, or there would be three. The analytics log has to agree.
    EXPECT_EQ(Logged("Level Başladı"), 2);
    const std::vector<std::string> events = Split(Files::Read(analytics::FilePath()).value_or(""), '\n');
    EXPECT_EQ(std::ranges::count_if(
                  events, [](const auto& line) { return line.find(R"("level_started")") != std::string::npos; }),
              2);
}

TEST(Events, AMarkerOffersItsEventAlsoInTheMiddleOfAnother) {
    constexpr int Pad = 0, Lap = 1;
    StartGame({.scene = "DriftTrack"});
    RunFor(1);
    const auto tasks = TaskManager::Instance->tasks;
    EnterMarker(Lap);
    EXPECT_TRUE(SeesText("Sideways Lap"));
    Tap("Start");
    WaitForGo();

    // Setting the car on the other marker brings up its offer while the lap is running. Cancel
    // must leave the lap as it was.
    EnterMarker(Pad);
    Play("tap Cancel\nwait 1");
    EXPECT_TRUE(tasks[Lap]->IsRunning());
    EXPECT_TRUE(SeesText("Drift zones:0/"));

    // The car still stands on the pad's marker, so it is first moved away; otherwise it could not
    // enter the marker a second time.
    Put(PlayerVehicle()->object(), tasks[Lap]->carSpawnPos->WorldPose());
    EnterMarker(Pad);
    Tap("Start");
    WaitForGo();
    EXPECT_FALSE(tasks[Lap]->IsRunning());
    DriveToTheEnd();
    // One reward, although Double is tapped: that advertisement is closed early and pays nothing,
    // and OK then pays the plain sum.
    const int expected = Money() + tasks[Pad]->taskRewardMoneyWinFinal;
    Play("tap Double\ntap CloseAd\nwait 3\ntap OK");
    WatchAdvertisement();
    EXPECT_EQ(Money(), expected);
    Play("wait 1\ntap Collect\nwait 1");
    EXPECT_EQ(Prefs::GetInt("Task_Free_BestScore_DirftTrack_Free_0"), tasks[Pad]->bestScore);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(CanReach("Throttle"));
    // The marker is back in the world, so the event can be entered again.
    EXPECT_TRUE(tasks[Pad]->eventStartPose->IsActive());
}

TEST(Events, EveryDialogOfTheHudGivesTheGameBack) {
    StartGame({.scene = "RacingTrack"});
    RunFor(1);
    for (const char* script :
         {"tap Pause\ntap Continue", "tap Pause\ntap Settings\nkey Escape\nkey Escape",
          "tap Pause\nwait 1\ntap 100,300", "tap Map\ntap ZoomIn\ntap Back", "tap Map\nkey Escape",
          "tap Missions\ntap Back", "key Escape\ntap \"NO\"", "focus off\nfocus on\ntap \"CONTINUE\""}) {
        bool paused = false;
        for (const std::string& line : Split(script, '\n')) {
            // Runs a script line by line, because the pause has to be caught in between: after the
            // last line the game is expected to be running again.
            Play(line + "\nwait 0.1");
            paused |= Time::Scale() == 0;
        }
        RunFor(0.5f);
        // Without this check a script whose buttons did nothing would pass, as time would simply
        // have gone on.
        EXPECT_TRUE(paused) << script;
        EXPECT_EQ(Time::Scale(), 1) << script;
        EXPECT_TRUE(CanReach("Throttle") && CanReach("Map")) << script;
    }
    Play("tap More");
    // Each tap moves the lights one step on: low beam, low and high beam together, then off.
    for (const auto& beams : {std::pair{true, false}, {true, true}, {false, false}}) {
        Play("tap Lights\nwait 0.1");
        EXPECT_EQ(std::pair(PlayerVehicle()->lights.lowBeam, PlayerVehicle()->lights.highBeam), beams);
    }
    Play("tap Back\nkey Escape\ntap \"YES\"");
    EXPECT_TRUE(App::IsQuitRequested());
}

TEST(Events, TheHudAndItsPanelsShowEachCurrencyAsTheMenuDoes) {
    // Gathers sprites by address, so icons that share a picture count once. Hidden panels are
    // searched too, which lets the reward and goal icons be compared without winning an event.
    const auto pictures = [](std::string_view path) {
        std::set<const Sprite*> found;
        for (const Ref<Object>& icon : FindObjects(path, Inactive::Include))
            found.insert(icon->Get<ui::Image>()->sprite.get());
        return found;
    };
    StartGame();
    Play("tap Drive\nuntil scene Menu\nwait 1");
    const auto money = pictures("AddMoney/Icon"), coins = pictures("AddCoins/Icon");
    // Exactly one picture for the currency in the whole menu, or there would be nothing definite
    // to compare the HUD with.
    ASSERT_EQ(money.size(), 1);
    ASSERT_EQ(coins.size(), 1);
    Play("tap Play\ntap FreeDrive\ntap City\nuntil scene City\nwait 1");
    for (const std::string_view path : {"Wallet/Money/Icon", "Reward/Money/Icon", "Goal/MoneyIcon"}) {
        // A path that finds no icon gives an empty set and fails here as well.
        EXPECT_EQ(pictures(path), money) << path;
    }
    for (const std::string_view path : {"Wallet/Coins/Icon", "Reward/Coins/Icon", "Goal/CoinIcon"}) {
        EXPECT_EQ(pictures(path), coins) << path;
    }
}

TEST(Events, InALevelTheResetButtonGoesToFreeDrivesLastStopOrLeavesAToppledCarAsItLies) {
    OpenLevel(Career, FirstRace);
    WaitForGo();
    // The condition does not come true, so this is simply twelve seconds of driving.
    DriveUntil([] { return false; }, 12);
    const Vec3 driven = PlayerVehicle()->transform().Position();
    // Lifted by a metre and rolled by 160 degrees, the car drops onto its roof.
    PlayerVehicle()->transform().SetPose({driven + Vec3{0, 1, 0}, Quat::Euler(0, 0, 160)});
    PlayerVehicle()->body->SetVelocity({});
    RunFor(1);
    const Vec3 lying = PlayerVehicle()->transform().Position();
    Play("tap Reset\nwait 1.5");
    // No stop of free drive is stored yet, so the reset must leave the car upside down and near
    // where it lay.
    EXPECT_LT(Dot(PlayerVehicle()->transform().Up(), Vec3::Up), 0);
    EXPECT_LT(Distance(PlayerVehicle()->transform().Position(), lying), 2);

    const std::string map = EnumName(GameManger::Instance->gameMap);
    const Vec3 lastStop = driven + Vec3{0, 0.5f, 0};
    // Stores a stop by hand under the keys for this map, position and rotation apart. The rotation
    // of zero is what makes the car come out upright.
    Data::SaveData(CarPositionSave::LastPoint(lastStop), "LastCarPoint" + map);
    Data::SaveData(CarPositionSave::LastPoint(Vec3{}), "LastCarRot" + map);
    Play("tap Reset\nwait 0.3");
    EXPECT_LT(Distance(PlayerVehicle()->transform().Position(), lastStop), 0.5f);
    EXPECT_NEAR(Dot(PlayerVehicle()->transform().Up(), Vec3::Up), 1, 0.05f);
    EXPECT_TRUE(CurrentTask().IsRunning());
}

TEST(Events, TheMissionToastCoversNeitherTheScoreNorAResult) {
    OpenLevel(Career, FirstRace);
    WaitForGo();
    DriveToTheEnd();
    ASSERT_TRUE(SeesText("YOU WIN"));
    // Corners 0 and 2 lie diagonally opposite and span the rectangle. Inactive objects are
    // included, so the places are compared whether or not the toast is showing.
    const auto box = [](std::string_view path) {
        const auto corners = ui::RectTransform::Of(*FindObject(path, Inactive::Include)).WorldCorners();
        return Rect{corners[0].XY(), corners[2].XY()};
    };
    const Rect toast = box("MissionToast/Holder");
    for (const std::string_view other :
         {"Base/Safe/Combo", "Result/Panel/Title", "Result/Panel/Body", "Result/Panel/Buttons"}) {
        EXPECT_FALSE(toast.Overlaps(box(other))) << other;
    }
}

TEST(Events, AnEventsPanelsHoldTheirTurkishTexts) {
    constexpr int Park = 2;
    StartGame({.language = "Turkish", .scene = "City"});
    ClearStreets();
    RunFor(1);
    // The texts are measured at three stages, since offer, run and result show different panels.
    // The word after each check tells which one failed.
    EnterMarker(Park);
    WaitForText("BAŞLA");
    EXPECT_EQ(OverflowingTexts(), std::vector<std::string>{}) << "offer";
    Tap("Start");
    WaitForGo();
    RunFor(1);
    EXPECT_EQ(OverflowingTexts(), std::vector<std::string>{}) << "run";
    DriveToTheEnd();
    WaitForText("KAZANDIN");
    EXPECT_EQ(OverflowingTexts(), std::vector<std::string>{}) << "result";
}

TEST(Events, LeavingFromThePauseMenuKeepsThePace) {
    OpenLevel(Career, FirstRace);
    WaitForGo();
    Play("tap Pause\ntap MainMenu\nuntil scene Menu");
    // The pause stops time, and the scale is expected back at 1 once the menu is open, or the menu
    // would stand still.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Events, AnIconChosenOnTheFullMapIsPointedToWithItsDistance) {
    StartGame({.scene = "DriftTrack"});
    Play("wait 1\ntap Map\nwait 0.5");
    const Ref<MiniMapUIObj> icon = MiniMapUI::Instance->mapsObj.front();
    const Vec3 at = icon->transform().Position();
    // On the open map an icon's position is in screen coordinates, so it can serve as the place to
    // tap.
    Tap(fmt::format("{:.0f},{:.0f}", at.x, at.y));
    Drag("1000,300", {0, 40});
    // The icon must move along with the map when it is dragged, here by 40 with a tolerance of 5.
    EXPECT_NEAR(icon->transform().Position().y, at.y + 40, 5);
    Play("tap Back\nwait 0.5");
    const float metres = Distance(PlayerVehicle()->transform().Position(), icon->objTransform->Position());
    // The label cuts the distance to whole metres: 87.9 shows as 87M.
    EXPECT_TRUE(SeesText(fmt::format("{}M", TruncateToInt(metres))));
}

TEST(Missions, AdvanceByDrivingAndResetAtMidnightAndTheWeeksEnd) {
    // Takes a pointer to one of the mission lists, so the same reading serves the daily, weekly
    // and all-time missions. It goes through MissionManager anew on each call.
    const auto driven = [](auto list) {
        return ProgressOf(MissionManager::Instance->missionSetting->*list, "DriveDistance");
    };
    const auto driveThroughMidnight = [&] {
        // The clock starts 30 seconds before midnight. This script takes about 21 of them, so the
        // first checks still fall on the old day; the 15 seconds that follow lead past midnight.
        Play("wait 1\nautopilot 8\nhold Handbrake\nwait 12");
        EXPECT_GT(driven(&MissionSetting::dailyMission), 50);
        const float allTime = driven(&MissionSetting::allMission);
        RunFor(15);
        EXPECT_EQ(driven(&MissionSetting::dailyMission), 0);
        // The handbrake is still held, so no distance is added and the two readings can be
        // compared exactly.
        EXPECT_EQ(driven(&MissionSetting::allMission), allTime);
    };
    Launch({.clock = "2026-02-28T23:59:30+03:00", .scene = "RacingTrack"}, [&] {
        driveThroughMidnight();
        // This midnight lies between Saturday and Sunday, so the day ends but the week does not.
        EXPECT_GT(driven(&MissionSetting::weeklyMission), 50);
    });
    Launch({.clock = "2026-03-01T23:59:30+03:00", .scene = "RacingTrack"}, [&] {
        const auto streak = [] {
            return ProgressOf(MissionManager::Instance->missionSetting->weeklyMission, "EnterGame");
        };
        RunFor(0.5f);
        EXPECT_EQ(streak(), 2);
        driveThroughMidnight();
        // Now Sunday turns to Monday and the weekly distance goes too. The all-time distance keeps
        // both drives of over 50 each, and the streak begins again at 1 with the new day.
        EXPECT_EQ(driven(&MissionSetting::weeklyMission), 0);
        EXPECT_GT(driven(&MissionSetting::allMission), 100);
        EXPECT_EQ(streak(), 1);
    });
}

TEST(Gifts, OneStaysCollectedUntilADayHasPassed) {
    // Clears the traffic before the car arrives, then gives the scene two seconds to set out its
    // gifts before counting them.
    const auto giftsOut = [] {
        ClearStreets();
        RunFor(2);
        return Count(FindAllInScene<GiftItem>());
    };
    Launch({.scene = "City"}, [&] {
        ASSERT_EQ(giftsOut(), GiftManager::CityPlaces);
        const Ref<GiftItem> gift = GiftManager::Instance->gift[5];
        const int before = InventoryManager::Instance->GetAmount(gift->itemType);
        Put(PlayerVehicle()->object(), gift->transform().WorldPose());
        EXPECT_EQ(InventoryManager::Instance->GetAmount(gift->itemType), before + gift->itemAmount);
    });
    Launch({.clock = "2026-03-02T14:58:00+03:00", .scene = "City"}, [&] {
        // The place collected on the first visit is missing from the streets and from the map
        // alike.
        EXPECT_EQ(giftsOut(), GiftManager::CityPlaces - 1);
        EXPECT_EQ(Count(FindAllInScene<GiftMapObj>()), GiftManager::CityPlaces - 1);
        // Stored uncollected by the first visit, this place got a second entry now, and collecting marks both.
        const std::string place = GiftManager::Instance->gift[0]->giftId;
        Put(PlayerVehicle()->object(), GiftManager::Instance->gift[0]->transform().WorldPose());
        const auto stored =
            Data::LoadData<GiftManager::GiftCollected>(GiftManager::GiftCollected::Key(GameManger::Map::CityOpen));
        std::vector<bool> marks;
        for (int entry = 0; entry < Count(stored.id); ++entry) {
            // The two lists run side by side: the mark for a place stands at the same position as
            // its id.
            if (stored.id[entry] == place) marks.push_back(stored.isCollected[entry]);
        }
        EXPECT_EQ(marks, (std::vector<bool>{true, true}));
        Scenes::Load("Menu");
        Play("until scene Menu\nwait 1");
        // Gift 5 from the first visit and gift 0 from this one. The double entry of gift 0 counts
        // once, or the text would say 3.
        EXPECT_EQ(FindInScene<CareerPanel>()->allGiftText->GetText(), "2/39");
    });
    // Three minutes later by the clock the full number is out again.
    Launch({.clock = "2026-03-02T15:01:00+03:00", .scene = "City"},
           [&] { EXPECT_EQ(giftsOut(), GiftManager::CityPlaces); });
}

using EventOfMap = std::pair<GameManger::Map, int>;

// By its level where it has one, else from its marker.
void OpenEvent(GameManger::Map map, int id) {
    // Career levels are searched before special ones, and the first that names this map and event
    // is opened.
    for (const auto& [type, path] :
         {std::pair{Career, CareerSetting::CareerPath}, {Special, CareerSetting::SpecialPath}}) {
        const auto& levels = Assets::Require<CareerSetting>(path).CareerSettings;
        for (int level = 0; level < Count(levels); ++level) {
            if (levels[level].map == map && levels[level].levelIndex == id) return OpenLevel(type, level);
        }
    }
    // Without a level the event is started from its marker, and the scene is either City or
    // RacingTrack. An event on the drift track therefore has to have a level.
    StartGame({.scene = map == GameManger::Map::CityOpen ? "City" : "RacingTrack"});
    ClearStreets();
    RunFor(1);
    EnterMarker(id);
    Tap("Start");
}

// The events in the data, read when the cases are listed, before any game starts.
std::vector<EventOfMap> EventsWhere(const std::function<bool(const content::EventPlan&)>& picked) {
    // Found from the place of the test program itself, so the working directory does not matter.
    const std::string file =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/data/classic/Events.json";
    // A file that cannot be read or parsed counts as an empty object, which gives an empty list of
    // cases.
    const Json json = Json::Parse(Files::Read(file).value_or("")).value_or(Json::Object());
    std::vector<EventOfMap> events;
    for (const auto map : EnumValues<GameManger::Map>()) {
        const Json* list = json.Find(EnumName(map));
        const auto plans = FromJson<std::vector<content::EventPlan>>(list ? list->Dump() : "[]");
        for (int id = 0; plans && id < Count(*plans); ++id) {
            // The id is the position in the map's full list, not among the picked events, because
            // OpenEvent uses it to find the level or the marker.
            if (picked((*plans)[id])) events.emplace_back(map, id);
        }
    }
    return events;
}

// Map and position together keep the names distinct, as in CityOpen2, which the test framework
// requires.
std::string NameOfEvent(const testing::TestParamInfo<EventOfMap>& test) {
    return EnumName(test.param.first) + std::to_string(test.param.second);
}

// Every race and drift event.
class EveryEvent : public testing::TestWithParam<EventOfMap> {};

TEST_P(EveryEvent, IsWonByTheAutopilotLong) {
    OpenEvent(GetParam().first, GetParam().second);
    WaitForGo();
    DriveToTheEnd();
    EXPECT_TRUE(SeesText("YOU WIN")) << CurrentTask().taskName << " scored " << CurrentTask().bestScore;
}

INSTANTIATE_TEST_SUITE_P(Events, EveryEvent, testing::ValuesIn(EventsWhere([](const content::EventPlan& plan) {
                             return plan.IsDrift() || plan.kind == content::EventKind::Race;
                         })),
                         NameOfEvent);

class EveryDriftEvent : public testing::TestWithParam<EventOfMap> {};

// Deeper slides than a plain win needs, and on a lot one unbroken circle.
TEST_P(EveryDriftEvent, GivesThreeStarsToABolderDriverLong) {
    constexpr float BoldAngle = 42, CircleSpeed = 10;  // degrees, m/s
    const auto [map, id] = GetParam();
    OpenEvent(map, id);
    WaitForGo();
    // Takes the wheel directly instead of through DriveUntil, because the drift angle has to be
    // changed on the pilot.
    Autopilot& pilot = Autopilot::TakeOver(*PlayerVehicle());
    pilot.driftAngle = BoldAngle;
    pilot.Follow(FindRoute(PlayerVehicle()->transform().WorldPose()));
    // An event without checkpoints is held on an open lot. The car must first be faster than 10
    // m/s, the speed at which the pilot is then told to hold its circle.
    if (CurrentTask().checkPoints.empty()) {
        ASSERT_TRUE(RunUntil([] { return PlayerVehicle()->Speed() > CircleSpeed; }, 10));
        pilot.HoldDrift(1, CircleSpeed);
    }
    ASSERT_TRUE(RunUntil([] { return !CurrentTask().IsRunning(); }, 600));
    EXPECT_TRUE(CurrentTask().MissionIsSuccess());
    for (int slot = 0; slot < Task::MissionCount; ++slot) {
        // On a failure the message gives the goal and how far it came, which tells a near miss
        // from a goal not begun.
        EXPECT_TRUE(CurrentTask().IsMet(slot)) << "goal " << slot << " came to " << CurrentTask().Progress(slot);
    }
}

INSTANTIATE_TEST_SUITE_P(Events, EveryDriftEvent,
                         testing::ValuesIn(EventsWhere([](const content::EventPlan& plan) { return plan.IsDrift(); })),
                         NameOfEvent);
