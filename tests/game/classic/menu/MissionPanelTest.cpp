/*
 * Checks how mission progress reaches the player: the sorted list, claims, the badges, the toast
 * and the popup for received items. Tests replace the daily missions, report progress through
 * SetMission and compare the rows and badges of TaskPanel with what is stored. Stored progress and
 * drawn rows can differ until the next mission event, and several tests depend on that gap. The
 * last fixture runs in a driving scene, where popup and panel stop the time.
 */
#include "engine/core/Time.h"
#include "engine/storage/Scenes.h"
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/menu/MenuFixture.h"
#include "game/classic/menu/inventory/ItemAddInfoPanel.h"
#include "game/classic/menu/missions/TaskPanel.h"

using namespace engine;

namespace test::menu {
namespace {

MissionSetting& Missions() {
    return Assets::Require<MissionSetting>(MissionSetting::Path);
}

// The daily list is three missions of its own.
class MissionPanel : public MenuTest {
protected:
    void SetUp() override {
        // The first text is the type that SetMission takes, the second the ID that Order and
        // GetMission use; then come the title, the amount needed and the rewards.
        Missions().dailyMission = {{"A", "a", "First", 5, {{"MONEY", 100}}},
                                   {"B", "b", "Second", 10, {{"MONEY", 200}}},
                                   {"C", "c", "Third", 1, {{"MONEY", 500}, {"KA COIN", 5}}}};
        MenuTest::SetUp();
    }

    static std::string Order() {
        std::string ids;
        for (const auto& row : TaskPanel::Instance->dailyContent->Children()) ids += row->Get<TaskItem>()->mission.ID;
        return ids;
    }
};

// C has 1 of 1 and is claimable, so it leads as "cab", while B with 2.5 of 10 gets no precedence
// over A. Once claimed, C drops to the end. Its rewards turn 20000 MONEY into 20500 and 10 KA COIN
// into 15.
TEST_F(MissionPanel, SortsCountsAndPaysAClaimOnce) {
    Missions().SetMission("B", 2.5f);
    Missions().SetMission("C", 1);
    Settle();
    EXPECT_EQ(TaskPanel::Instance->menuButtonNotification->count, 1);
    Taps({"Toast"});
    EXPECT_EQ(Order(), "cab");
    EXPECT_TRUE(SeesText("1/3 completed"));
    EXPECT_TRUE(SeesText("2.5/10"));

    Taps({"Claim"});
    EXPECT_EQ(FindInScene<ItemAddInfoPanel>()->content->ChildCount(), 2);
    Taps({"Collect"});
    EXPECT_EQ(Order(), "abc");
    EXPECT_TRUE(SeesText("1/3 completed"));
    EXPECT_FALSE(CanReach("Claim"));
    // Calls the handlers directly, since no Claim button can be tapped any more; a second payment
    // would show in the sums below.
    for (const auto& row : TaskPanel::Instance->dailyGroup.items) row->CompletedButton();
    EXPECT_EQ(Money(), 20500);
    EXPECT_EQ(Amount("KA COIN"), 15);
    EXPECT_EQ(TaskPanel::Instance->menuButtonNotification->count, 0);
}

// A mission that is claimable as the menu opens is announced at once, and counts above its row from the next event.
TEST_F(MissionPanel, TheToastShowsOncePerVisitAndTheBadgesAboveARowCountFromTheNextEvent) {
    // Looks up the panel anew on each call, because the scene is opened again halfway through the
    // test.
    const auto menuBadge = [] { return TaskPanel::Instance->menuButtonNotification->count; };
    Missions().SetMission("A", 5);
    RunFor(1);
    EXPECT_TRUE(SeesText("First"));
    EXPECT_EQ(menuBadge(), 1);
    RunFor(2);
    Missions().SetMission("A", 1);
    Settle();
    EXPECT_FALSE(SeesText("First"));

    Scenes::Open("Menu");
    Settle();
    EXPECT_TRUE(SeesText("First"));
    EXPECT_EQ(TaskPanel::Instance->allTask.front()->notificationItem->count, 1);
    EXPECT_EQ(menuBadge(), 0);
    // B has 1 of 10 and is not claimable itself. Its event makes the menu badge count A.
    Missions().SetMission("B", 1);
    Settle();
    EXPECT_EQ(menuBadge(), 1);
}

TEST_F(MissionPanel, CountsDownOnlyWhileOpen) {
    EXPECT_FALSE(TaskPanel::Instance->IsEnabled());
    Taps({"Missions"});
    // The last digit of the seconds is left out, so any time from 50 to 59 matches however long
    // the taps took.
    EXPECT_TRUE(SeesText("New missions in: 08:59:5"));
    Taps({"Weekly"});
    EXPECT_TRUE(SeesText("New missions in: 0 days 08:59:5"));
    std::string text;
    // Two days and 3723 seconds read 01:02:03, as whole days are dropped from the clock, and a
    // negative span reads as zero.
    TaskPanel::AppendClock(text, TimeSpan::FromSeconds(2 * 86400 + 3723));
    TaskPanel::AppendClock(text += " ", TimeSpan::FromSeconds(-75));
    EXPECT_EQ(text, "01:02:03 00:00:00");
}

TEST_F(MissionPanel, TheToastLeavesOpenMissionsAsTheyAre) {
    Taps({"Missions", "Weekly"});
    TaskPanel::Instance->SetNotification("Done");
    Taps({"Toast"});
    EXPECT_TRUE(SeesText("New missions in: 0 days 08:59:5"));
}

// A claim moves the "CompleteMission" row on without a mission event.
class MissionChain : public MissionPanel {
protected:
    void SetUp() override {
        Missions().dailyMission = {{"A", "a", "First", 1, {{"MONEY", 100}}},
                                   {"CompleteMission", "d", "Second", 1, {{"MONEY", 50}}}};
        // Skips the SetUp of MissionPanel on purpose, which would put its own three missions in
        // place of these two.
        MenuTest::SetUp();
    }

    static bool Toasting() { return TaskPanel::Instance->notificationPanel->Active(); }
};

// Opening the list sorts it by what is stored, but a row shows that only at the next mission event.
TEST_F(MissionChain, OpeningSortsTheRowsButRedrawsNone) {
    // Claiming A brings d to 1 of 1 in the store without an event. The list therefore sorts d
    // first, yet its row still reads 0/1 and offers no claim, on the second opening as on the
    // first.
    Missions().SetMission("A", 1);
    RunFor(3);
    Taps({"Missions", "Claim", "Collect"});
    EXPECT_EQ(Missions().GetMission("d").currentAmount, 1);
    for (int time = 0; time < 2; ++time) {
        Taps({"Back", "Missions"});
        EXPECT_EQ(Order(), "da") << time;
        EXPECT_TRUE(SeesText("0/1")) << time;
        EXPECT_FALSE(CanReach("Claim")) << time;
        EXPECT_FALSE(Toasting()) << time;
    }
    // A is already claimed, so this event serves to redraw the rows and to announce d.
    Missions().SetMission("A", 1);
    RunFrames();
    EXPECT_TRUE(Toasting());
    EXPECT_TRUE(SeesText("Second"));
    Settle();
    EXPECT_FALSE(SeesText("0/1"));
    EXPECT_TRUE(CanReach("Claim"));
}

using ItemsPopup = MenuTest;

// The silent KA COIN adds neither a row nor a wait. The two announced additions make two rows, and
// the popup opens on the fourth frame, not by the third.
TEST_F(ItemsPopup, EachAnnouncedAdditionAddsARowAndAFrameOfWaiting) {
    const auto popup = FindInScene<ItemAddInfoPanel>();
    InventoryManager::Instance->AddItem("MONEY", 500, true);
    Give("KA COIN", 1);
    InventoryManager::Instance->AddItem("MONEY", 7, true);
    RunFrames(3);
    EXPECT_FALSE(popup->thisPanel->Active());
    RunFrames();
    EXPECT_TRUE(popup->thisPanel->Active());
    EXPECT_EQ(popup->content->ChildCount(), 2);
    EXPECT_EQ(Time::Scale(), 1);
}

class MissionsOnTheRoad : public testing::Test {
protected:
    void SetUp() override {
        StartGame({.scene = "DriftTrack"});
        RunFor(2);
    }
};

// The second batch arrives while the first has already stopped the time. A single Collect must
// start it again, so the batches may not count as two pauses.
TEST_F(MissionsOnTheRoad, TwoBatchesOfItemsPauseOnce) {
    for (int batch = 0; batch < 2; ++batch) {
        InventoryManager::Instance->AddItem("MONEY", 5, true);
        Settle();
        EXPECT_EQ(Time::Scale(), 0);
    }
    Taps({"Collect"});
    EXPECT_GT(Time::Scale(), 0);
}

TEST_F(MissionsOnTheRoad, TappingTheToastTwiceDoesNotFreezeTheGame) {
    TaskPanel::Instance->SetNotification("Done");
    Taps({"Toast"});
    EXPECT_EQ(Time::Scale(), 0);
    // Stands for a second tap on the toast while the missions are already open; one Back still has
    // to let the time run.
    TaskPanel::Instance->MissionNotificationClick();
    Taps({"Back"});
    EXPECT_GT(Time::Scale(), 0);
}

}  // namespace
}  // namespace test::menu
