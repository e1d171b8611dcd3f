/*
 * Drives the interface with simulated fingers and checks what its widgets report. A test builds
 * its widgets inside OpenInterface, then sends touches either through script lines given to Play
 * or through direct calls such as Tap, Hold and Drag. Listeners made by Note append to the shared
 * list heard, and comparing that whole list catches wrong order, repeats and unexpected events
 * alike. Screen coordinates grow upwards, so a drag with positive y pushes a list's content up.
 */
#include "Interface.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerTriggers.h"

using namespace engine;
using namespace test;
using kit::Align;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::vector<std::string> heard;

auto Note(std::string what) {
    // The text is captured by value because the listener runs long after the argument of Note is
    // gone.
    return [what] { heard.push_back(what); };
}

kit::ButtonNode Pedal(Object& parent, const std::string& name) {
    const auto pedal = kit::HudButton(parent, name, "speed");
    // Down and up are reported separately from the button's own click, so a test can tell a
    // released pedal from a clicked one.
    auto& trigger = pedal.Add<ui::PressTrigger>();
    trigger.onDown.Bind(nullptr, Note(name + " down"));
    trigger.onUp.Bind(nullptr, Note(name + " up"));
    return pedal;
}

void OpenList() {
    OpenInterface([](Object& canvas) {
        const auto list = kit::ScrollList(canvas, "List");
        list.view.At(Align::Center).Size(300, 400);
        list.view->onEndDrag.Bind(nullptr, Note("drag end"));
        // Twenty rows are more than the 400-high view holds, which gives the list something to
        // scroll.
        for (int i = 0; i < 20; ++i) {
            const std::string name = "Item" + std::to_string(i);
            kit::Button(list.content, name, name).OnClick(nullptr, Note(name));
        }
    });
}

TEST(Touch, TwoFingersWorkTwoControlsAtOnce) {
    OpenInterface([](Object& canvas) {
        Pedal(canvas, "Gas").At(Align::BottomRight);
        kit::Slider(canvas, "Steer").At(Align::BottomLeft);
    });
    Play("hold Gas\nhold Steer");
    EXPECT_NEAR(Named<ui::Slider>("Steer").Value(), 0.5f, 0.01f);
    // The finger goes far past the track's end and 200 off its line, yet the slider stays with it
    // and stops at exactly 1. The pedal's finger is still down, so no "Gas up" may appear yet.
    Play("drag Steer 500 200\nrelease Steer");
    EXPECT_EQ(Named<ui::Slider>("Steer").Value(), 1);
    EXPECT_THAT(heard, ElementsAre("Gas down"));
    Release("Gas");
    EXPECT_THAT(heard, ElementsAre("Gas down", "Gas up"));
}

TEST(Touch, AHeldWidgetGetsOneUpHoweverItIsHidden) {
    // Deactivating, fading out, letting touches through and dropping all input each take the pedal
    // away while a finger is on it.
    const std::vector<Action> ways{
        [] { FindObject("Hud")->SetActive(false); },
        [] { Named<ui::CanvasGroup>("Hud").alpha = 0; },
        [] { Named<ui::CanvasGroup>("Hud").blocksRaycasts = false; },
        Input::FeedReleaseAll,
    };
    for (const Action& hide : ways) {
        heard.clear();
        OpenInterface([](Object& canvas) { Pedal(kit::Screen(canvas, "Hud"), "Gas").OnClick(nullptr, Note("click")); });
        Hold("Gas");
        hide();
        // The up has to arrive while the finger is still down. The real lift afterwards must add
        // neither a second up nor a click, so the list stays at two entries.
        RunFrames();
        EXPECT_THAT(heard, ElementsAre("Gas down", "Gas up"));
        Release("Gas");
        EXPECT_EQ(heard.size(), 2u);
    }
}

TEST(Touch, AGroupBlocksOrPassesTapsWhateverItsAlpha) {
    OpenInterface([](Object& canvas) {
        kit::Button(canvas, "Under", "").OnClick(nullptr, Note("under"));
        kit::Button(kit::Screen(canvas, "Cover"), "Over", "").OnClick(nullptr, Note("over"));
    });
    auto& cover = Named<ui::CanvasGroup>("Cover");
    // Three taps give two notes. At alpha 0 the cover still takes the tap and "over" is heard;
    // when not interactable it swallows the tap; when it no longer blocks raycasts the tap reaches
    // "under".
    cover.alpha = 0;
    Tap("640,360");
    cover.interactable = false;
    Tap("640,360");
    cover.blocksRaycasts = false;
    Tap("640,360");
    EXPECT_THAT(heard, ElementsAre("over", "under"));
}

TEST(Touch, AClickBubblesUpWithItsPressPositionAndNeedsTheLiftOnTheSameWidget) {
    std::vector<Vec2> presses;
    OpenInterface([&](Object& canvas) {
        const auto outer = kit::Group(canvas, "Outer");
        outer.Add<ui::ClickTrigger>().onClick.Bind(nullptr,
                                                   [&](const auto& event) { presses.push_back(event.pressPosition); });
        kit::Panel(outer, "Inner");
    });
    // The lift at 650,370 is still on Inner, so the click climbs to Outer and carries the press
    // point 630,350. The second drag ends 200 to the right, off the panel, and gives no click.
    Drag("630,350", {20, 20});
    Drag("640,360", {200, 0});
    EXPECT_THAT(presses, ElementsAre(Vec2{630, 350}));
}

TEST(Touch, ThePointerIsOverTheInterfaceOnItsFirstAndLastFrameEvenIfTheClickHidesIt) {
    OpenInterface([](Object& canvas) {
        kit::Button(canvas, "Close", "").OnClick(nullptr, [] { FindObject("Close")->SetActive(false); });
    });
    // In the first pass the lift itself hides the button, but that frame must still count as over
    // the interface. In the second pass the button is already gone, so both frames report false.
    for (const bool over : {true, false}) {
        Input::FeedTouchDown(3, {640, 360});
        RunFrames();
        EXPECT_EQ(ui::IsPointerOverUi(3), over);
        Input::FeedTouchUp(3);
        RunFrames();
        EXPECT_EQ(ui::IsPointerOverUi(3), over);
    }
}

TEST(Touch, ADragFromAButtonScrollsCoastsAndDoesNotClick) {
    OpenList();
    auto& list = Named<ui::ScrollView>("List");
    // Position 1 is the top of the list and 0 its bottom.
    EXPECT_EQ(list.VerticalPosition(), 1);
    Drag("Item2", {0, 150});
    const float atLift = list.VerticalPosition();
    EXPECT_LT(atLift, 0.95f);
    // With the finger lifted, the list must keep moving in the same direction by itself.
    RunFor(0.2f);
    EXPECT_LT(list.VerticalPosition(), atLift - 0.03f);

    list.SetVerticalPosition(1);
    // Five units are too few to start a drag, so this one counts as a click on Item2 and adds no
    // second "drag end".
    Drag("Item2", {0, 5});
    EXPECT_THAT(heard, ElementsAre("drag end", "Item2"));
}

TEST(Touch, AListSpringsBackOrStopsAtItsEndAndClipsTouches) {
    OpenList();
    auto& list = Named<ui::ScrollView>("List");
    Play("hold Item0\ndrag Item0 0 -200");
    // Pulling down at the top stretches the list past its end; after release it must settle on
    // exactly 1, not merely near it.
    EXPECT_GT(list.VerticalPosition(), 1);
    Play("release Item0\nwait 2");
    EXPECT_EQ(list.VerticalPosition(), 1);

    list.movement = ui::ScrollView::Movement::Clamped;
    list.velocity = {0, 9000};
    RunFor(1);
    EXPECT_EQ(list.VerticalPosition(), 0);
    // Reaching the end also clears the velocity.
    EXPECT_EQ(list.velocity, Vec2{});
    EXPECT_TRUE(CanReach("Item19"));
    // The centred view reaches up to 560, so 650 lies above it, where scrolled-out rows must not
    // catch touches.
    EXPECT_EQ(ui::Raycast({640, 650}), nullptr);
}

TEST(Touch, ASliderNotifiesInsideTheWriteAndOnlyOfARealChange) {
    OpenInterface([](Object& canvas) { kit::Slider(canvas, "Volume"); });
    auto& slider = Named<ui::Slider>("Volume");
    std::vector<float> values;
    slider.onValueChanged.Add(nullptr, [&](float value) {
        values.push_back(value);
        // Writing the same value back from inside the listener would recurse without end if an
        // unchanged value were reported too.
        slider.SetValue(value);
    });
    // 7 is clamped to 1 and reported once; writing 1 again changes nothing.
    slider.SetValue(7);
    slider.SetValue(1);
    slider.SetValueSilently(0.5f);
    EXPECT_EQ(ScreenBox("Volume/Track/Fill")[2], 640);
    // The silent 0.5 no longer fits the new range, so it becomes 0.25, a real change that
    // listeners hear of.
    slider.SetRange(0, 0.25f);
    EXPECT_THAT(values, ElementsAre(1, 0.25f));
}

TEST(Touch, BoundListenersRunFirstAndSurviveRemoveAll) {
    OpenInterface([](Object& canvas) { kit::Button(canvas, "Buy", "BUY"); });
    ui::Button::OnAnyClicked.Subscribe(nullptr, [](ui::Button&) { heard.push_back("sound"); });
    auto& buy = Named<ui::Button>("Buy");
    buy.onClick.Add(nullptr, Note("added"));
    buy.onClick.Bind(nullptr, Note("bound"));
    Tap("\"BUY\"");
    buy.onClick.RemoveAll();
    Tap("Buy");
    buy.interactable = false;
    Tap("Buy");
    // The shared OnAnyClicked listener comes first, then the bound one, then the added one,
    // although Add was called before Bind. RemoveAll drops just the added one, and the disabled
    // button gives no sound at all.
    EXPECT_THAT(heard, ElementsAre("sound", "bound", "added", "sound", "bound"));
}

TEST(Touch, ADropdownOffersItsOptionsOnScreenAndClosesOnAChoiceOrATapOutside) {
    OpenInterface([](Object& canvas) {
        kit::Dropdown(canvas, "Sort", {"Price", "Class", "Name"})
            .At(Align::BottomLeft)
            ->onValueChanged.Bind(nullptr, [](int index) { heard.push_back(std::to_string(index)); });
    });
    Play("tap Sort\ntap 1200,700");
    EXPECT_FALSE(SeesText("Name"));
    Play("tap Sort\ntap \"Name\"");
    EXPECT_THAT(heard, ElementsAre("2"));
    // One "Name" is left on screen: the caption of the closed dropdown, without the option list.
    EXPECT_THAT(VisibleTexts(), ElementsAre("Name"));
}

TEST(Touch, TheDriverTakesTheVisibleMatchAndSaysWhyItCannot) {
    OpenInterface([](Object& canvas) {
        kit::Page(canvas, "Shop", "SHOP").screen.Closed();
        kit::Page(canvas, "Garage", "GARAGE").back.OnClick(nullptr, Note("garage"));
        kit::Scrim(canvas).Inactive();
    });
    // Both pages have a Back button, but Shop is closed, so the plain name must lead to Garage's.
    Play("until text \"GARAGE\"\ntap Back\nui");
    EXPECT_THAT(heard, ElementsAre("garage"));
    EXPECT_THAT([] { Tap("Shop/Safe/Back"); }, ThrowsMessage<CommandFailure>(HasSubstr("faded out")));
    EXPECT_THAT([] { WaitForText("SHOP"); }, ThrowsMessage<CommandFailure>(HasSubstr("reads: GARAGE")));
    Monkey(30);
    // Garage's Back is the sole control here that writes to heard, so the count shows how often
    // the random taps reached it.
    EXPECT_GT(heard.size(), 5u);
    // A plain search would miss the inactive scrim. Once active it lies over Back, and the failure
    // must name the object in the way.
    FindObject("Canvas/Scrim", Inactive::Include)->SetActive(true);
    EXPECT_THAT([] { Tap("Back"); }, ThrowsMessage<CommandFailure>(HasSubstr("covered by Interface/Canvas/Scrim")));
}

}  // namespace
