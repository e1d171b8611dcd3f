// The shared managers and their screens, in a scene that holds nothing else.
#include "Journey.h"
#include "content/scenes/ClassicManagers.h"
#include "content/screens/classic/Overlays.h"
#include "content/screens/classic/SettingsScreen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "game/classic/core/AdManager.h"
#include "game/classic/core/audio/MusicPlayer.h"
#include "game/classic/core/notifications/GameNotificationManager.h"
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/core/notifications/NotificationManager.h"
#include "game/classic/core/settings/PostProgressManager.h"
#include "game/classic/core/widgets/ClickOutsideToClose.h"
#include "game/classic/core/widgets/InfoPanel.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/core/widgets/ScrollSelector.h"
#include "game/classic/core/widgets/SelectedHelper.h"
#include "support/Touches.h"

using namespace engine;
using namespace test;

namespace {

// Fixture with a scene of its own, holding the managers, a settings screen, a camera and a sun.
// The registered function builds it anew on each opening and refills the references, so after a
// second Launch they point to the new objects. Tests adjust options before starting the game.
struct Managers : testing::Test {
    Managers() {
        Scenes::Register(Scenes::NoIndex, options.scene, [this](Scene& scene) {
            canvas = kit::Canvas(scene.Add("Hud"));
            content::BuildToasts(*canvas);
            content::MusicControls(*canvas).At(ui::Align::Bottom);
            settings = content::BuildSettingsScreen(*canvas);
            camera = scene.Add("Camera").Add<Camera>();
            sun = scene.Add("Sun").Add<Light>();
            content::AddClassicManagers(scene, {sun, {camera}});
        });
    }

    // Must be initialized before the constructor's body, which registers the scene under this
    // name.
    PlaytestOptions options{.scene = "Managers"};
    Ref<Object> canvas;
    Ref<PanelOpen> settings;
    Ref<Camera> camera;
    Ref<Light> sun;
};

}  // namespace

TEST_F(Managers, SettingsChangedByTouchTakeEffectAndSurviveARestart) {
    // Used once after the touches and once after a restart in which nothing but the settings
    // screen is opened, so the second pass can succeed only with stored values.
    const auto expectChanged = [this] {
        EXPECT_EQ(camera->farClip, 1200);
        EXPECT_EQ(sun->shadows, LightShadows::Hard);
        EXPECT_EQ(QualitySettings::Current().textureMipLimit, 1);
        EXPECT_EQ(PostProgressManager::Instance->originalRenderScale, 0.75f);
        // Half volume is 20 * log10(0.5), about -6 dB, which matches the "%50" shown after a tap
        // on the slider.
        EXPECT_NEAR(AudioMixer::Group("Master")->decibels, -6, 0.3f);
        WaitForText("AYARLAR");
    };
    Launch(options, [&] {
        EXPECT_EQ(camera->farClip, 780);
        EXPECT_EQ(QualitySettings::Current().shadowCascades, 2);
        EXPECT_NEAR(AudioMixer::Group("Music")->decibels, -10.46f, 0.01f);
        settings->SetActive(true);
        Play("tap Preset/Low \n tap Distance/Ultra");
        // Changing a single value after choosing a preset moves the selection to Custom.
        EXPECT_TRUE(FindObject("Preset/Custom")->Get<SelectedHelper>()->Selected());
        Play(R"(tap Preset/Custom
                tap Sound
                tap MasterSlider
                until text "%50"
                tap Tabs/Language
                tap "Türkçe")"
             "\"");
        expectChanged();
    });
    Launch(options, [&] {
        settings->SetActive(true);
        expectChanged();
    });
}

TEST_F(Managers, TheDevicesLanguageIsChosenOnceAndUnknownOnesGiveEnglish) {
    // The order matters. Korean is unknown and gives English, and that choice is stored; a second
    // launch that looked at the device again would switch to Turkish, which the game does have.
    for (const char* language : {"Korean", "Turkish"}) {
        options.language = language;
        Launch(options, [&] {
            settings->SetActive(true);
            WaitForText("SETTINGS");
        });
    }
}

TEST_F(Managers, ATapBesideAPanelClosesItEvenWhilePaused) {
    StartGame(options);
    // Game time stands still from here on, so the panel's opening and closing must run on unscaled
    // time.
    Time::SetScale(0);
    ClickOutsideToClose::AddTo(settings->object(), [&] { settings->SetActive(false); }).childrenAreContent = true;
    settings->SetActive(true);
    // The panel first gets time to open. The point 100,100 belongs to its content and keeps it
    // open, while 1000,700 lies beside it.
    Play("wait 0.4 \n tap 100,100");
    EXPECT_TRUE(settings->Active());
    Play("tap 1000,700 \n wait 0.4");
    EXPECT_EQ(settings->canvasRenderer->alpha, 0);
}

TEST_F(Managers, TheDialogTranslatesRunsItsActionAndCloses) {
    StartGame(options);
    int sold = 0;
    InfoPanel::Instance->OpenInfo("WARNING", "YES", {}, "OK", "", {}, false);
    WaitForText("YES");
    // An empty label leaves the second button out of reach.
    EXPECT_FALSE(CanReach("Button2"));
    // The three parameters fill the places in the translated sentence, in the order given.
    InfoPanel::Instance->OpenInfo("SELL", "SELL_ITEM_DES", [&] { ++sold; }, "CONFIRM", "CANCEL", {}, true,
                                  {"Key", "5", "MONEY"});
    WaitForText("Sell Key for 5 MONEY?");
    Play("tap \"CONFIRM\"");
    EXPECT_EQ(sold, 1);
    // The action has run once and the dialog has closed by itself, without a call from the action.
    EXPECT_FALSE(InfoPanel::Instance->thisPanel->Active());
}

TEST_F(Managers, AToastClosedTwiceIsPooledOnce) {
    StartGame(options);
    auto& toasts = *GameNotificationManager::Instance;
    const auto first = toasts.ShowPersistentLocalizedNotification("Perma");
    // A timed toast would be gone after five seconds; the persistent one waits for Close.
    RunFor(5);
    EXPECT_TRUE(SeesText("This message stays"));
    // If the second Close put the toast into the pool again, two of the six messages below would
    // share one object and overwrite each other.
    for (int i = 0; i < 2; ++i) {
        first->Close();
        RunFor(1);
    }
    for (int i = 0; i < 6; ++i) toasts.ShowNotification("Message " + std::to_string(i), 2);
    RunFor(1);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(SeesText("Message " + std::to_string(i)));
    RunFor(2);
    EXPECT_FALSE(SeesText("Message"));
    // Six objects have served seven toasts, because the closed one was used again.
    EXPECT_EQ(toasts.notificationContainer->ChildCount(), 6);
}

TEST_F(Managers, BadgesAddUpAndAPromptActsOnce) {
    StartGame(options);
    const auto button = kit::Button(*canvas, "Prompted", "");
    auto& parent = content::CountBadge(button);
    auto& child = content::CountBadge(*canvas, parent);
    child.AddNotification(9);
    // This replaces the 9 rather than adding to it, so the parent shows 2 + 3 = 5.
    child.AddNotification(2);
    content::CountBadge(*canvas, parent).AddNotification(3);
    EXPECT_EQ(parent.count, 5);
    // A destroyed badge takes its share back: 5 - 2 leaves 3, which is checked after the taps have
    // let some frames pass.
    child.object().Destroy();

    int prompted = 0;
    // The first tap runs the action and ends the prompt; the second one is an ordinary tap on the
    // button.
    NotificationManager::Instance->CreateBlinkNotification(button.rect(), [&] { ++prompted; });
    Play("tap Prompted \n tap Prompted");
    EXPECT_EQ(prompted, 1);
    EXPECT_EQ(parent.count, 3);
}

TEST_F(Managers, DotsSnapToTheNearestWithHalvesGoingToEven) {
    StartGame(options);
    const kit::ScrollParts list = kit::ScrollList(kit::Group(*canvas, "Dots").Size(100, 100), "List", ui::Axis::Y, 0);
    auto& dots = list.view.Add<ScrollSelector>();
    dots.scrollRect = list.view;
    dots.content = list.content;
    dots.dotPrefab = Template("Dot", [](Object& root) { kit::Root(root).Size(100).Add<SelectedHelper>(); });
    // Index 9 does not exist among five dots, so the last one, 4, is selected.
    dots.SetDotCount(5, 9);
    RunFrames(3);
    EXPECT_TRUE(dots.selectedHelper.at(4)->Selected());
    // Five dots make four steps, and position 1 is the top. This places the list at 2.5 steps; the
    // half goes to the even 2, whose position is 1 - 2/4 = 0.5.
    list.view->SetVerticalPosition(1 - 2.5f / 4);
    dots.OnEndDrag();
    RunFor(0.5f);
    EXPECT_EQ(dots.CurrentIndex, 2);
    EXPECT_NEAR(list.view->VerticalPosition(), 0.5f, 1e-3f);
}

TEST_F(Managers, MusicGoesRoundWalksBackAndPauses) {
    StartGame(options);
    MusicPlayer& music = *MusicPlayer::Instance;
    RunFor(1);
    EXPECT_NEAR(music.audioSource->volume, 0.5f, 0.05f);
    const int first = music.CurrentIndex();
    // A weak pointer lets the test see the clip being freed without keeping it alive itself.
    const std::weak_ptr<AudioClip> firstClip = music.CurrentClip();
    // One second has already been played, so a full clip length runs safely past the end and into
    // the next track.
    RunFor(music.CurrentClip()->Length());
    EXPECT_EQ(music.CurrentIndex(), (first + 1) % 4);
    Play("tap NextTrack");
    EXPECT_TRUE(firstClip.expired());
    // Two steps back from the third track lead to the first one again. After a second it is
    // paused, and the 100 seconds of waiting must not move its play time.
    Play("tap PreviousTrack \n tap PreviousTrack \n wait 1 \n tap PlayPause \n wait 100");
    EXPECT_EQ(music.CurrentIndex(), first);
    Play("tap PlayPause");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.audioSource->PlayTime(), 1, 0.4f);
}

TEST_F(Managers, ARewardComesOnlyFromAnAdvertisementWatchedToItsEnd) {
    options.ads = "ask";
    Launch(options, [] {
        Play("tap Accept \n wait 0.2");
        std::string results;
        const auto note = [&](bool ok) { results += ok ? '+' : '-'; };
        AdManager::Instance->ShowReward(nullptr, note);
        Play("tap CloseAd");
        // Sent right after the first one was closed, when there is nothing to show.
        AdManager::Instance->ShowReward(nullptr, note);  // not yet reloaded
        RunFor(2);
        AdManager::Instance->ShowReward(nullptr, note);
        RunFor(4);
        AdManager::Instance->ShowInter(nullptr, note);
        Play("tap CloseAd \n wait 0.1");
        // Four calls leave three marks. The two early reward calls give a single minus between
        // them; the pluses belong to the reward watched through and to the interstitial, which
        // succeeds even when closed early.
        EXPECT_EQ(results, "-++");

        // A reload counts game time, so a paused game holds it.
        AdManager::Instance->ShowReward(nullptr, note);
        Play("tap CloseAd");
        Time::SetScale(0);
        RunFor(3);
        EXPECT_FALSE(AdManager::Instance->RewardReady());
        Time::SetScale(1);
        RunFor(2);
        EXPECT_TRUE(AdManager::Instance->RewardReady());
    });
    Launch(options, [] {
        // The consent given in the first launch is remembered, so the question does not come up
        // again and loading starts at once.
        RunFor(0.5f);
        EXPECT_FALSE(CanReach("Accept"));
        EXPECT_TRUE(AdManager::Instance->RewardReady());
    });
}

TEST_F(Managers, WithoutConsentOrFillNothingIsShown) {
    AllowError("No fill");
    for (const char* ads : {"refused", "none"}) {
        options.ads = ads;
        Launch(options, [&] {
            // Starts empty, so that a callback with false can be told from no callback at all.
            std::optional<bool> result;
            RunFor(2.5f);
            AdManager::Instance->ShowInter(nullptr, [&](bool ok) { result = ok; });
            RunFrames();
            EXPECT_EQ(result, false);
            // After a refusal no failed load is logged, while without fill the failures have added
            // up to six by now.
            EXPECT_EQ(Logged("No fill"), options.ads == "none" ? 6 : 0);
        });
    }
}
