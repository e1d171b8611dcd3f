/*
 * Checks the frame around the menu's screens: ways back, the quit question, the home card,
 * scaling, pausing and the camera around the car. Most tests tap or send keys and then ask what
 * can be reached or read, while the camera tests set and read the manager's fields directly.
 * Values in Prefs are written before the scene is opened again, since the menu picks them up as it
 * opens.
 */
#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/classic/menu/MenuFixture.h"
#include "game/classic/menu/shell/MainGameManager.h"
#include "game/classic/menu/shell/MainMenuCameraManager.h"
#include "game/classic/menu/store/CaseOpenManager.h"
#include "game/classic/menu/store/StorePanel.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "game/vehicle/loading/SceneCarLoader.h"

using namespace engine;

namespace test::menu {
namespace {

using MenuShell = MenuTest;

TEST_F(MenuShell, EveryScreenLeadsBackHomeAndEscapeThenAsksToQuit) {
    for (const std::string screen : {"Customize", "Store", "Inventory", "Missions", "Settings", "AddMoney"}) {
        Taps({screen});
        EXPECT_FALSE(CanReach("Play")) << screen;
        Taps({"Back"});
        EXPECT_TRUE(CanReach("Play")) << screen;
        EXPECT_FALSE(CanReach("Back")) << screen;
    }
    // Ends inside Special, two levels deep. The two Escapes below therefore lead to the choice of
    // modes and then home, and must not yet bring up the question.
    Taps({"Play", "FreeDrive", "Back", "Career", "Back", "Special"});
    EXPECT_FALSE(CanReach("AddMoney"));
    Play("key Escape\nwait 0.5\nkey Escape\nwait 0.5");
    EXPECT_TRUE(CanReach("Play"));
    EXPECT_TRUE(CanReach("AddMoney"));
    EXPECT_FALSE(SeesText("Do you want to quit"));
    // At home it asks, and asked again it leaves the question as it stands.
    Play("key Escape\nwait 0.5\nkey Escape\nwait 0.5");
    EXPECT_TRUE(SeesText("Do you want to quit"));
    Taps({"\"NO\""});
    EXPECT_FALSE(SeesText("Do you want to quit"));
    EXPECT_FALSE(App::IsQuitRequested());
    Play("key Escape");
    Tap("\"YES\"");
    EXPECT_TRUE(App::IsQuitRequested());
}

TEST_F(MenuShell, EscapeGoesBackAlsoUnderAnOpenDialog) {
    // Stage2 is chosen but not bought, so moving on to BodyParts raises the warning. Escape then
    // closes the screen beneath and leaves the warning standing.
    Taps({"Customize", "Stage2", "BodyParts"});
    ASSERT_TRUE(SeesText("UNSAVED CHANGES"));
    Play("key Escape\nwait 0.5");
    EXPECT_FALSE(Shell().customizePanel->Active());
    EXPECT_TRUE(Shell().basePanel->Active());
    EXPECT_TRUE(SeesText("UNSAVED CHANGES"));
}

TEST_F(MenuShell, HomeShowsThePlayerAndTheCar) {
    Data::SetPlayerName("Ada");
    for (const char* text : {"Ada", "Sorano", "Pipit", "147", "20,000"}) EXPECT_TRUE(SeesText(text)) << text;
}

// Leaving the store does not cancel the opening: the received item still appears over the home
// screen, and Play can be reached again after it is collected.
TEST_F(MenuShell, EscapeWhileACaseOpensLeavesTheStoreBehindIt) {
    Taps({"Store", "Cases", "Buy2"});
    Play("key Escape\nwait 0.5");
    EXPECT_FALSE(StorePanel::Instance->thisPanel->Active());
    EXPECT_TRUE(Shell().basePanel->Active());
    ASSERT_TRUE(RunUntil([] { return SeesText("YOU RECEIVED"); }, 10));
    Taps({"Collect"});
    EXPECT_TRUE(RunUntil([] { return CanReach("Play"); }, 5));
}

// The card is written when a car is announced, so an upgrade shows once the car is loaded again.
TEST_F(MenuShell, HomeShowsThePowerOfTheCarAsItWasLastLoaded) {
    Taps({"Customize", "Stage2", "BuyStage", "Back"});
    // Cut to a whole number, because the text is searched for the digits that std::to_string makes
    // of an int.
    const int power = static_cast<int>(Car().Get<CarProfileManager>()->currentCarProfile.maxPower);
    const int stock = Car().Get<CarProfileManager>()->currentCarProfileDefault->maxPower;
    EXPECT_GT(power, stock);
    EXPECT_TRUE(SeesText(std::to_string(stock)));
    // The player holds one car, so moving to the next loads the same one again and the card is
    // rewritten with the upgrade.
    SceneCarLoader::Instance->NextCar();
    Settle();
    EXPECT_TRUE(SeesText(std::to_string(power)));
}

TEST_F(MenuShell, ATapBesideTheSettingsClosesThem) {
    Taps({"Settings", "900,690"});
    EXPECT_TRUE(CanReach("Play"));
    EXPECT_FALSE(CanReach("Back"));
}

TEST_F(MenuShell, TheCanvasMatchFollowsTheAspect) {
    // The match rises evenly from 0 at an aspect of 4:3 to 1 at 16:9 and is clamped outside. For
    // 1280 by 854 the aspect is 1.499, and (1.499 - 1.333) / 0.444 gives about 0.372.
    const std::pair<Vec2, float> cases[]{
        {{1024, 768}, 0}, {{1920, 1080}, 1}, {{2400, 1080}, 1}, {{1280, 854}, 0.372f}, {{720, 1280}, 0}};
    for (const auto& [size, match] : cases) {
        Screen::Resize(size);
        RunFrames();
        EXPECT_NEAR(Shell().canvasScaler->matchWidthOrHeight, match, 0.001f) << size.x;
    }
}

TEST_F(MenuShell, AFinishedLevelReopensItsListOnce) {
    for (const std::string wanted : {"Career", "Special", "Other"}) {
        Prefs::SetString("AutoOpenMenuPanel", wanted);
        Scenes::Open("Menu");
        Settle();
        EXPECT_EQ(Shell().careerSelect->Active(), wanted == "Career");
        EXPECT_EQ(Shell().specialSelect->Active(), wanted == "Special");
        // A list that was opened resets the wish to "None", so the next visit starts at home. A
        // name that fits no list stays stored and opens nothing.
        EXPECT_EQ(Prefs::GetString("AutoOpenMenuPanel"), wanted == "Other" ? wanted : "None");
        if (wanted != "Other") Taps({"Back"});
        EXPECT_TRUE(CanReach("Play"));
    }
}

TEST_F(MenuShell, ALevelThatWasWonShowsItsBestAfterItsLabel) {
    // 83 seconds are one minute and 23 seconds, shown with three digits for the milliseconds.
    Prefs::SetString("CareerData0", R"({"bestScore":83,"eventType":"TimeRace","missionCompleted1":true})");
    Scenes::Open("Menu");
    Settle();
    Taps({"Play", "Career"});
    EXPECT_TRUE(SeesText("Best: 01:23:000"));
}

TEST_F(MenuShell, TheBackgroundPausesOnceAndPausesNest) {
    // Losing focus twice must count as one pause. MenuPause adds a second, CONTINUE takes back one
    // and MenuPause(false) the other; had the focus counted twice, the time would still stand at
    // the end.
    Play("focus off\nfocus on\nfocus off\nfocus on");
    EXPECT_EQ(Time::Scale(), 0);
    MainGameManager::Instance->MenuPause(true);
    Taps({"\"CONTINUE\""});
    EXPECT_EQ(Time::Scale(), 0);
    MainGameManager::Instance->MenuPause(false);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MenuShell, DraggingTheCarHidesTheScreensAndKeepsTurningUpToTheLimit) {
    MainMenuCameraManager& camera = *MainMenuCameraManager::Instance;
    // The press has to come first and stay down, as the car goes on turning while the finger rests
    // away from where it started.
    Hold("640,360");
    Drag("640,360", {128, 0});
    EXPECT_FALSE(Shell().AllUI->Active());
    const float yaw = camera.rotTarget.y;
    RunFor(1);
    // The drag of 128 pixels turns the target by a tenth of cameraSpeed in each second. Five more
    // seconds take it to the limit, where it stays.
    EXPECT_NEAR(camera.rotTarget.y - yaw, 0.1f * camera.cameraSpeed, 1.5f);
    RunFor(5);
    EXPECT_NEAR(camera.rotTarget.y, camera.zLimit.y, 0.01f);
    EXPECT_NEAR(DeltaAngle(0, camera.orbitalPose->LocalEuler().z), 0, 0.01f);
    Release("640,360");
    Settle();
    EXPECT_TRUE(CanReach("Play"));
}

// Each frame takes its share of what is left, of the angles as they read, and lands once the share is whole.
TEST_F(MenuShell, TheCameraGlidesItsAnglesAsTheyReadTowardsThePose) {
    MainMenuCameraManager& camera = *MainMenuCameraManager::Instance;
    const struct {
        Vec3 from, to;
        float share, zoomFrom, zoomTo;
        Vec3 angles;
        float zoom;
    } cases[] = {
        {{10, 100, 0}, {30, 140, 0}, 0.5f, 0, 1, {20, 120, 0}, 0.5f},
        {{10, 100, 0}, {30, 140, 0}, 1.5f, 1, 0, {30, 140, 0}, 0},
        // As they read, 350 lies 340 below 10: the glide takes the long way round, the roll's too.
        {{20, 350, 340}, {20, 10, 20}, 0.25f, 0.2f, 0.2f, {20, 265, 260}, 0.2f},
    };
    for (const auto& [from, to, share, zoomFrom, zoomTo, angles, zoom] : cases) {
        // Dividing by the frame time makes one frame cover exactly the wanted share. At 0.5 the
        // way from 10 to 30 ends at 20; a share of 1.5 is cut to 1 and lands on the target.
        camera.rotSmooth = camera.zoomSmooth = share / FrameSeconds;
        camera.orbitalPose->SetLocalEuler(from);
        camera.rotTarget = to;
        camera.currentZoom = zoomFrom;
        camera.zoomTarget = zoomTo;
        RunFrames();
        const Vec3 now = camera.orbitalPose->LocalEuler();
        // Compares by the shortest difference, because the same angle can read as 0 or as 360.
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(DeltaAngle(now[axis], angles[axis]), 0, 0.01f) << share;
        EXPECT_NEAR(camera.currentZoom, zoom, 1e-5f) << share;
    }
}

TEST_F(MenuShell, ALockedPoseOrAPressOutsideTheZoneStartsNoDragButStillZooms) {
    MainMenuCameraManager& camera = *MainMenuCameraManager::Instance;
    Hold("20,250");
    EXPECT_FALSE(camera.mouseStartIsUI);
    Release("20,250");
    camera.freeCameraLock = true;
    Hold("640,360");
    EXPECT_FALSE(camera.mouseStartIsUI);
    Release("640,360");
    // The lock stops turning but not zooming: the wheel drives the target up to its limit of 1.
    Input::FeedWheel(100);
    RunFrames();
    EXPECT_EQ(camera.zoomTarget, 1);

    // Two fingers 400 pixels apart close in to 100, and this pinch has to bring the zoom back down
    // although the lock is still on.
    Hold("440,360");
    Hold("840,360");
    Drag("840,360", {-300, 0});
    EXPECT_LT(camera.zoomTarget, 0.9f);
}

}  // namespace
}  // namespace test::menu
