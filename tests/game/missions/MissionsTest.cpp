/*
 * Checks race time text, the coin panel, mission progress, the login streak, nested pauses and the
 * analytics file. The mission tests share a helper that creates the settings asset before the
 * scene opens, then report progress by type and read it back by id. Prefs and the analytics file
 * are state outside the objects under test, so those tests write or read them directly. The
 * analytics tests also replace a file hook to make opening fail, and put it back before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/events/Events.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/missions/AnalyticsApi.h"
#include "game/missions/RaceTime.h"
#include "game/missions/hud/CoinPanel.h"
#include "game/missions/progress/MissionManager.h"
#include "game/missions/progress/MissionSetting.h"
#include "packages/analytics/Analytics.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Each mission is given as type, id and display name. "Laps" stands in all three lists, so one
// report can reach several missions, while the ids stay distinct. The asset is filled before the
// scene opens, and the frames give the manager time to start.
MissionSetting& OpenWithMissions() {
    auto& missions = Assets::Create<MissionSetting>(MissionSetting::Path);
    missions.allMission = {{"Laps", "a", "all"}};
    missions.dailyMission = {{"Laps", "d", "daily"}, {"TopSpeed", "t", "top"}};
    missions.weeklyMission = {{"Laps", "w", "weekly"}};
    Scenes::Open(content::AddMissionManager);
    test::RunFrames(3);
    return missions;
}

}  // namespace

TEST(RaceTime, RoundsToMillisecondsAndWrapsAtTheHour) {
    // The value is rounded before it is split: 59.9996 becomes 60.000 and carries into the minute
    // instead of showing 60 seconds. 3665 seconds are 61 minutes and 5 seconds, and the minutes
    // wrap to 01.
    EXPECT_EQ(FormatRaceTime(83.4567), "01:23:457");
    EXPECT_EQ(FormatRaceTime(59.9996), "01:00:000");
    EXPECT_EQ(FormatRaceTime(3665), "01:05:000");
}

TEST(CoinPanel, TheComboGainShowsEvenWhenItIsNothingYet) {
    auto& panel = Object::Create("Coins").Add<CoinPanel>();
    panel.moneyPlusText = panel.object().AddChild("Gain").Add<ui::Text>();
    for (const auto& [amount, shown] : {std::pair{0, "+0"}, {125, "+125"}}) {
        // Each amount starts from the state that a finished combo leaves, so SetMoneyPlus itself
        // has to bring the label up, for 0 as well.
        panel.MoneyEnd();
        panel.SetMoneyPlus(amount);
        EXPECT_TRUE(panel.moneyPlusText->object().IsActive()) << amount;
        EXPECT_EQ(panel.moneyPlusText->GetText(), shown);
    }
}

TEST(MissionSetting, EachFormOfReportAnnouncesOnlyARealChange) {
    MissionSetting& missions = OpenWithMissions();
    std::string announced;
    // A report that changes several missions is announced once, with the name of the last one
    // changed. The first "Laps" report changes a, d and w and gives "weekly"; the repeat in lower
    // case neither adds to the amount nor announces.
    MissionSetting::OnMissionChange.Subscribe(nullptr, [&](const std::string& name) { announced += name + " "; });
    missions.SetMission("Laps", 2);
    missions.SetMission("laps", 2);
    missions.SetMissionRecord("TopSpeed", 90);
    missions.SetMissionRecord("TopSpeed", 90);
    // A completed mission takes no more progress. The value 5 therefore reaches a and d only,
    // "daily" is the last name changed, and w stays at 2.
    missions.GetMission("w").isCompleted = true;
    missions.SetMissionValue("Laps", 5);
    missions.SetMissionValue("Laps", 5);
    EXPECT_EQ(announced, "weekly top daily ");
    EXPECT_EQ(missions.GetMission("a").currentAmount, 5);
    EXPECT_EQ(missions.GetMission("w").currentAmount, 2);
}

TEST(MissionSetting, AResetClearsItsListAndKeepsTheUnsavedProgressOfTheOthers) {
    MissionSetting& missions = OpenWithMissions();
    missions.SetMission("Laps", 2);
    missions.GetMission("d").isRewarded = true;
    missions.ResetDailyMission();
    EXPECT_EQ(Prefs::GetString("d"), R"({"id":"d","currentAmount":0.0,"isCompleted":false,"isRewarded":false})");
    // The weekly amount was reported but not explicitly saved, so a reset that reloaded every list
    // from Prefs would lose it.
    EXPECT_EQ(missions.GetMission("w").currentAmount, 2);
}

TEST(MissionManager, CountsTheDaysInARow) {
    OpenWithMissions();
    // The first row is the current day and leaves the streak at 4, as does a date still to come.
    // The day before, across the end of a month, makes it 5. Two days back starts again at 1, and
    // so does a date without its leading zero.
    const std::pair<const char*, int> cases[] = {
        {"2026-03-01", 4}, {"2026-03-05", 4}, {"2026-02-28", 5}, {"2026-02-27", 1}, {"2026-2-28", 1}};
    for (const auto& [lastDate, streak] : cases) {
        // Both keys are written anew for each row, so that no row counts on from the result of the
        // one before.
        Prefs::SetInt("LoginStreakCount", 4);
        Prefs::SetString("LoginStreakLastDate", lastDate);
        EXPECT_EQ(MissionManager::Instance->UpdateLoginStreak(), streak) << lastDate;
    }
}

TEST(GameManger, PausesNestAndTheLastUnpauseRestoresThePace) {
    auto& game = Object::Create("Game").Add<GameManger>();
    Time::SetScale(0.5f);
    // The depth goes 1, 2, 1, so time still stands after the first unpause.
    for (const bool pause : {true, true, false}) {
        game.GamePause(pause);
        EXPECT_EQ(Time::Scale(), 0);
    }
    // The first pass brings the depth to 0 and restores 0.5, the pace before the pause, not 1. The
    // second has nothing left to undo and must not change the pace.
    for (int unpause = 0; unpause < 2; ++unpause) {
        game.GamePause(false);
        EXPECT_EQ(Time::Scale(), 0.5f);
    }
}

TEST(Analytics, DropsEarlyEventsAndKeepsItsFileBounded) {
    const auto& api = Object::Create("Analytics").Add<AnalyticsApi>();
    // No frame has run yet, so the event comes before analytics is ready and is dropped, not
    // queued.
    api.LogLevelStart("Early", 0);
    test::RunFrames(3);
    api.LogLevelStart("First \"one\"", 2);
    const std::string first = *Files::Read(analytics::FilePath());
    EXPECT_TRUE(first.ends_with(R"("event":"level_started","level_name":"First \"one\"","level_index":2})"
                                "\n"));
    EXPECT_EQ(first.find("Early"), std::string::npos);

    for (int i = 0; i < 100; ++i) api.LogCustomEvent(std::string(1000, 'x') + std::to_string(i));
    const std::string kept = *Files::Read(analytics::FilePath());
    EXPECT_LE(kept.size(), analytics::MaxFileBytes);
    // Older events are removed as whole lines: the file must still open with the start of an
    // event, and the newest, number 99, must be there.
    EXPECT_TRUE(kept.starts_with("{\"time\"") && kept.ends_with("x99\"}\n"));
}

TEST(Analytics, EventsThatCannotBeKeptAreToldOnceUntilOneIsKept) {
    bool refused = true;
    Files::shouldFail = [&refused](Files::Step step, const std::string& path) {
        // As for a file of another user's that this one may not write to.
        errno = EACCES;
        // Only opening the events file is refused; other paths and steps go through. The lambda
        // holds a local by reference, so the hook has to be cleared before the test returns.
        return refused && step == Files::Step::Open && path == analytics::FilePath();
    };
    const auto told = [] { return test::Logged("[Analytics] Events cannot be kept: "); };
    analytics::LogEvent("a");
    analytics::LogEvent("b");
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(test::Logged("Permission denied"), 1);
    refused = false;
    // An event that is kept ends the silence. The refusal of "a" was told and that of "b" was not;
    // after "c" is kept, the refusal of "d" is told again.
    analytics::LogEvent("c");
    refused = true;
    analytics::LogEvent("d");
    EXPECT_EQ(told(), 2);
    Files::shouldFail = nullptr;
    const std::string kept = Files::Read(analytics::FilePath()).value_or("");
    EXPECT_TRUE(kept.ends_with("\"event\":\"c\"}\n") && std::ranges::count(kept, '\n') == 1) << kept;
}

TEST(Analytics, AFileOfOneLineLongerThanItsBoundIsSetAsideAndTheNewEventKept) {
    const std::string path = analytics::FilePath();
    // Only a line with no break is set aside; one that ends goes with the older half.
    for (const bool ends : {false, true}) {
        SCOPED_TRACE(ends);
        // The first pass leaves a file set aside under this name, which would otherwise make the
        // check of the second pass fail.
        Files::Delete(path + ".1.unreadable");
        // Without a break there is no later line to cut at, so the whole file has to move out of
        // the way before new events fit.
        Files::Write(path, std::string(400'000, 'x') + (ends ? "\n" : ""));
        for (int i = 0; i < 40; ++i) analytics::LogEvent("level_start");
        const std::string kept = Files::Read(path).value_or("");
        EXPECT_TRUE(kept.starts_with("{\"time\"") && kept.ends_with("\"event\":\"level_start\"}\n"));
        EXPECT_EQ(Files::Exists(path + ".1.unreadable"), !ends);
    }
}
