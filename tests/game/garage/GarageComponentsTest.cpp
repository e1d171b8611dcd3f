// The rules of the garage's components that its own scene and catalogue do not bring out.
#include "engine/core/DateTime.h"
#include "engine/input/Input.h"
#include "engine/storage/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/garage/GarageHelpers.h"
#include "game/garage/audio/UIAudioManager.h"
#include "game/garage/camera/CarPartSlotCameraPoseMap.h"
#include "game/garage/camera/GarageOrbitCamera.h"
#include "game/garage/containers/CampaignWidgets.h"
#include "game/garage/containers/ContainerWidgets.h"
#include "game/garage/containers/HomeCampaignSliderSnap.h"
#include "game/garage/effects/UIPopupAnimator.h"
#include "game/garage/effects/UIScaleEffects.h"
#include "game/garage/effects/UITabTransition.h"
#include "game/garage/paint/CarPaintUIController.h"
#include "game/garage/paint/HSVColorPickerUI.h"
#include "game/garage/paint/PaintCarousels.h"
#include "game/garage/screen/GarageUIScreenController.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/garage/shops/CarPartGridController.h"
#include "game/garage/shops/CarPartItemUI.h"
#include "game/garage/shops/CarPartShopScreen.h"
#include "game/garage/shops/InventoryScreen.h"
#include "game/garage/shops/PartSlotListUI.h"
#include "game/garage/shops/RimShopGridController.h"
#include "game/garage/wallet/CurrencyBuy.h"
#include "game/loadout/wheels/CarWheelTuningApplier.h"
#include "game/services/ServicesFixture.h"
#include "support/Harness.h"

using namespace test;

namespace {

using State = GarageUIState;

// The components under test hold references that a scene would otherwise fill in. Make sets them
// by code, and Widget supplies the buttons, texts and sliders that they point to.
class GarageComponents : public ServicesFixture {
protected:
    // A component that is created after `author` has set its fields.
    template <class T>
    T& Make(const std::function<void(T&)>& author = [](T&) {}) {
        // The author runs inside the builder, right after the component is added to the root. A
        // field set on the returned reference comes later than that, once the object has been
        // built.
        return *Build("Test", [&](Object& root) { author(root.Add<T>()); }).template Get<T>();
    }

    // Creates a new object on every call, so two widgets never share an object or its active
    // state.
    template <class T>
    static T& Widget() {
        return Object::Create("Widget").Add<T>();
    }
};

TEST_F(GarageComponents, AShortcutGoesByWayOfHomeAndATabFallsBackOnItsSectionsRoots) {
    StartServices();
    Object &shared = Object::Create("Shared"), &sectionRoot = Object::Create("Section"),
           &bodyRoot = Object::Create("Body");
    auto& screens = Make<GarageUIScreenController>([&](auto& made) {
        // Store's entry names just a section root, Coin's just a shared root, and Body's names
        // both kinds. The checks at the end rest on this difference.
        made.buttons = {{Widget<ui::Button>(), State::Store, {}, true, nullptr, sectionRoot},
                        {Widget<ui::Button>(), State::Coin, {shared}},
                        {Widget<ui::Button>(), State::Body, {shared}, false, nullptr, bodyRoot}};
    });
    screens.SetState(State::Body);
    // The subscription comes after the move to Body, so the list holds what the next two calls
    // publish and nothing from the setup. Current and Requested differ in one pair: Store is asked
    // for and ForYou becomes current.
    std::vector<std::pair<State, State>> changes;
    bus->Subscribe<GarageUIStateChangedSignal>(
        [&](auto signal) { changes.emplace_back(signal.Current, signal.Requested); });

    screens.SetCustomState(State::Coin, 0);
    screens.SetState(State::Coin);
    EXPECT_THAT(changes, ElementsAre(std::pair(State::Home, State::Home), std::pair(State::ForYou, State::Store),
                                     std::pair(State::Coin, State::Coin)));
    // Body and Coin both list this root, so leaving Body for Coin must not switch it off. Coin's
    // entry has no section root of its own, yet the one from Store's entry has to be on, while
    // Body's goes off.
    EXPECT_TRUE(shared.IsActive());
    EXPECT_TRUE(sectionRoot.IsActive());
    EXPECT_FALSE(bodyRoot.IsActive());
}

TEST_F(GarageComponents, TheOrbitCameraHoldsAPoseUntilADragOfFourPixels) {
    StartServices();
    Transform& pose = Object::Create("Pose").transform();
    pose.SetPosition({3, 1, 0});
    auto& orbit = Make<GarageOrbitCamera>([&](auto& made) {
        made.target = Object::Create("Car").transform();
        // The padded lower-case id has to find the entry "Wheel" in the pose map, so the lookup
        // must ignore outer spaces and case.
        made.wheelPoseSlotId = " wheel ";
        made.poseMap = made.object().template Add<CarPartSlotCameraPoseMap>();
        made.poseMap->entries = {{"Wheel", pose}};
    });
    RunFrames();
    // Taken before any pose is applied: this is where the camera must return once a drag frees it.
    const Vec3 free = orbit.transform().Position();
    const auto dragTo = [](Vec2 point) {
        Input::FeedTouchMove(1, point);
        RunFor(0.5f);
    };
    // Entering Rim moves the camera to the mapped pose. The finger goes down at x = 100, so the
    // moves to 103 and 104 are drags of three and four pixels.
    bus->Publish(GarageUIStateChangedSignal{State::Rim, State::Rim});
    Input::FeedTouchDown(1, {100, 100});
    RunFrames(2);
    dragTo({103, 100});
    EXPECT_LT(Distance(orbit.transform().Position(), pose.Position()), 0.001f);
    // The fourth pixel releases the pose. The camera lands back on its earlier orbit within 0.001,
    // so the pixels spent on reaching the threshold must not turn it.
    dragTo({104, 100});
    EXPECT_LT(Distance(orbit.transform().Position(), free), 0.001f);

    // Eight steps of 50 pixels take the finger from y = 100 to y = -300. The pitch has to end on
    // exactly 45, however far the drag goes on.
    for (int i = 1; i <= 8; ++i) dragTo({104, 100 - 50.0f * static_cast<float>(i)});
    EXPECT_EQ(orbit.pitch, 45);
    // The first finger rests at (104, -300), so the second one starts 100 pixels away and ends 200
    // away. The frames in between let the touch register before it moves; without them there would
    // be no first gap to compare with.
    Input::FeedTouchDown(2, {204, -300});
    RunFrames(2);
    Input::FeedTouchMove(2, {304, -300});
    RunFrames(2);
    EXPECT_FLOAT_EQ(orbit.distance, 3);
}

// The kit is paid part by part. From a balance of 25000 the hood at 30000 is out of reach, while
// the skirt at 100 is not, so one press of the button buys and fits the skirt alone.
TEST_F(GarageComponents, AKitThatIsHalfAffordableGrantsOnlyWhatWasPaid) {
    CarTrait& car = AddCar("car");
    CarPartTrait& kit = AddPart(car, "fullbody", "kit", Money(1));
    const CarPartTrait &dear = AddPart(car, "hood", "dear", Money(30000)),
                       &cheap = AddPart(car, "skirt", "cheap", Money(100));
    // The kit holds pointers to the two parts, and its own price of 1 plays no role: the label
    // below shows 30000 + 100.
    kit.FullBody = {{{&dear, &cheap}}};
    StartServices();
    auto& shop = Make<CarPartShopScreen>([](auto& made) {
        made.slotList = Widget<PartSlotListUI>();
        made.grid = Widget<CarPartGridController>();
        made.slotList->contentRoot = made.grid->contentRoot = Object::Create("Content");
        made.slotList->slotButtonPrefab = {"Slot", [](Object& root) { root.Add<ui::Button>(); }};
        made.grid->itemPrefab = {"Tile", [](Object& root) { root.Add<CarPartItemUI>(); }};
        made.actionButton = Widget<ui::Button>();
        made.actionLabel = Widget<ui::Text>();
        made.priceLabel = Widget<ui::Text>();
    });
    shop.Show(&car);
    EXPECT_EQ(shop.priceLabel->GetText(), "30100");
    shop.actionButton->onClick.Raise();
    EXPECT_FALSE(purchases->IsOwned(dear.id));
    // The unpaid part must not be fitted either, so the hood slot stays empty.
    EXPECT_EQ(parts->GetEquippedVariant("car", "hood"), "");
    EXPECT_EQ(parts->GetEquippedVariant("car", "skirt"), "cheap");
    // 25000 - 100: nothing is taken for the hood that was refused.
    EXPECT_EQ(economy->Get(CurrencyType::Money), 24900);
}

TEST_F(GarageComponents, ItemsWithoutTemplateOrPriceShowNothing) {
    const CarTrait& car = AddCar("car");
    const auto& rim = AddItem<RimTrait>("rim");
    const auto& container = AddItem<ContainerTrait>("box");
    StartServices();
    auto& preview = Make<PreviewAdapter>();
    // A rim can be shown only on a car, and none is being previewed yet, so the adapter logs that
    // it found no target car.
    preview.Show(&rim);
    EXPECT_EQ(Logged("rim için target car bulunamadı"), 1);
    // The car has no preview template. It still becomes the current car, but there is no object to
    // show for it.
    preview.Show(&car);
    EXPECT_EQ(preview.GetCarTrait(), &car);
    EXPECT_FALSE(preview.GetActiveObject());

    auto& entry = Widget<ui::Button>().object().Add<ContainerButtonUI>();
    entry.price = Widget<ui::Text>();
    // Old text stands in for a button that was bound before. Binding a container without a price
    // has to clear it, not leave it alone.
    entry.price->SetText("stale");
    entry.Bind(container, {});
    EXPECT_EQ(entry.price->GetText(), "");
}

TEST_F(GarageComponents, OnBothAxlesTheRimOfTheOnlyAxleWithOneCountsAsFitted) {
    AddCar("car");
    // The model name is what the tile's title shows, so setting it to the id lets the loop below
    // tell which tile is selected.
    for (const char* id : {"a", "b"}) AddItem<RimTrait>(id, Money(100)).model = id;
    StartServices();
    save->SetActiveVehicle("car");
    // With both rims owned by the car, the label turns on what is fitted and not on a purchase.
    for (const char* id : {"a", "b"}) RimOwnership::AddOwnedForCar(save, "car", id);
    auto& shop = Make<RimShopGridController>([](auto& made) {
        made.contentParent = Object::Create("Content");
        made.itemPrefab = {"Tile", [](Object& root) {
                               auto& tile = root.Add<CarShopItemUI>();
                               tile.title = root.Add<ui::Text>();
                               tile.selectGround = root.AddChild("Ground");
                           }};
        made.actionButton = Widget<ui::Button>();
        made.actionButtonText = Widget<ui::Text>();
        made.priceButtonText = Widget<ui::Text>();
    });
    struct Case {
        std::string front, rear, selected, label;
    };
    // TAKILI means fitted and TAK means fit. One filled axle is enough for TAKILI, and "b" with
    // "B" is the same rim, as case is ignored. Two different rims, or none, give TAK with "a"
    // selected.
    const Case cases[] = {
        {"a", "", "a", "TAKILI"}, {"", "b", "b", "TAKILI"}, {"b", "B", "b", "TAKILI"},
        {"a", "b", "a", "TAK"},   {"", "", "a", "TAK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front + "/" + c.rear);
        RimEquipKeys::FindCar(save, "car")->rims = {c.front, c.rear};
        // Switching the object off and on makes the grid read the save again, since the rims were
        // written straight into the record. The frames that follow give the tiles time to be
        // rebuilt.
        shop.object().SetActive(false);
        shop.object().SetActive(true);
        RunFrames(4);
        // Titles of selected tiles are joined, so two tiles lit at once would read "ab" and fail,
        // as would none.
        std::string selected;
        for (const auto& tile : shop.contentParent->GetAllInChildren<CarShopItemUI>()) {
            if (tile->selectGround->IsActive()) selected += Trim(tile->title->GetText());
        }
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(shop.actionButtonText->GetText(), c.label);
    }
}

TEST_F(GarageComponents, ACarTakesTheShownCarsIdOnlyWhileItIsShown) {
    const CarTrait& car = AddCar("car");
    StartServices();
    auto& preview = Make<PreviewAdapter>();
    preview.Show(&car);
    // No carId is set here; the applier has to pick it up from the car that the preview shows.
    auto& shown = Make<CarWheelTuningApplier>();
    RunFrames(3);
    EXPECT_EQ(shown.carId, "car");
    // After Clear the id must not linger: a new applier finds none, logs that carId is empty and
    // skips the tuning.
    preview.Clear();
    auto& cleared = Make<CarWheelTuningApplier>();
    RunFrames(3);
    EXPECT_EQ(cleared.carId, "");
    EXPECT_EQ(Logged("[CarWheelTuningApplier] carId boş, tuning apply skip."), 1);
}

TEST_F(GarageComponents, ASlideCountsOnlyTheContainersThatItsTabLists) {
    for (const char* id : {"first", "hidden", "second"}) {
        auto& container = AddItem<ContainerTrait>(id);
        container.state = State::ForYou;
        // Leaves out just "hidden", going by its first letter. It sits between the others so that
        // a wrong count would show in the index of "second".
        container.showInContainerLists = id[0] != 'h';
    }
    StartServices();
    auto& slider = Make<HomeCampaignSliderSnap>([](auto& made) {
        made.content = ui::RectTransform::Of(made.object());
        made.slidePrefab = {"Slide",
                            [](Object& root) { root.Add<CampaignSlideItemUI>().clickButton = root.Add<ui::Button>(); }};
    });
    std::vector<int> asked;
    bus->Subscribe<GarageUISubIndexRequestedSignal>([&](auto signal) { asked.push_back(signal.index); });
    for (const auto& slide : slider.GetAllInChildren<ui::Button>()) slide->onClick.Raise();
    // The hidden container still gets a slide, but its click asks for -1. The next slide asks for
    // 1 and not 2, because the index has to match the tab's own list.
    EXPECT_THAT(asked, ElementsAre(0, -1, 1));

    // Hours are not turned into days: 26 * 3600 + 300 seconds give 26 hours and 5 minutes. A time
    // long past gives zero, not a negative value.
    EXPECT_EQ(HomeCampaignSliderSnap::FormatTimer(Clock::UtcNow().UnixSeconds() + 26 * 3600 + 300), "26h:05m");
    EXPECT_EQ(HomeCampaignSliderSnap::FormatTimer(1), "0h:00m");
}

TEST_F(GarageComponents, APackWithoutIdIsPaidFromTheSaveAndSurvivesTheEconomysNextChange) {
    StartServices();
    CurrencyTrait pack;
    pack.price = Money(200);
    pack.rewards = {{CurrencyType::Gem, 1}};
    auto& shop = Make<CurrencyBuy>([&](auto& made) { made.entries = {{Widget<ui::Button>(), &pack}}; });
    // At 200 each, 25000 Money pays for 125 packs, so the 126th attempt is the one that logs too
    // low a balance.
    for (int i = 0; i < 126; ++i) shop.TryBuy(0);
    EXPECT_EQ(Logged("Yetersiz bakiye (manual)"), 1);
    // There were 125 purchases, but the history on disk stops at 120 entries.
    EXPECT_EQ(SaveOnDisk().economy.history.size(), 120u);

    // The purchases went through the save, so an economy working from old balances would write the
    // spent Money back here. Gem ends at 10 + 125 + 1 = 136, and KeyGold, which nothing touched,
    // stays as it was.
    economy->Add(CurrencyType::Gem, 1, EconReason::Manual);
    EXPECT_THAT(SaveOnDisk().economy.balances,
                testing::IsSupersetOf({CurrencyAmount{CurrencyType::Money, 0}, CurrencyAmount{CurrencyType::Gem, 136},
                                       CurrencyAmount{CurrencyType::KeyGold, 30000}}));
}

// Goes from the weakest source to the strongest without clearing any: the amount per unit, then
// the price, then the old price. Each expectation shows the newly set source beating those below
// it.
TEST_F(GarageComponents, AnItemSellsForTheFirstPriceThatIsAboveZero) {
    ColorTrait item;
    const auto sellsFor = [&] { return InventoryScreen::FormatPriceLines(InventoryScreen::BuildSellPrice(&item)); };
    item.price = Money(0);
    EXPECT_EQ(sellsFor(), "1 Money");
    item.sellCurrency = CurrencyType::Gem;
    item.sellAmountPerUnit = 300;
    EXPECT_EQ(sellsFor(), "300 Gem");
    item.price = {{{CurrencyType::Money, 2000}, {CurrencyType::Gem, 2}}};
    EXPECT_EQ(sellsFor(), "2000 Money + 2 Gem");
    // The Gem line of zero is dropped from the text, and the lower price set above no longer
    // counts.
    item.oldPriceText = {{{CurrencyType::Money, 2500}, {CurrencyType::Gem, 0}}};
    EXPECT_EQ(sellsFor(), "2500 Money");
}

TEST_F(GarageComponents, ThePickerGivesAGreyItsHueAndTheCarouselsWrap) {
    auto& picker = Make<HSVColorPickerUI>([](auto& made) { made.hueSlider = Widget<ui::Slider>(); });
    std::vector<Color> heard;
    picker.OnColorChanged.Subscribe(nullptr, [&](Color color) { heard.push_back(color); });
    // Leaves a blue hue behind without an event, so the list heard below starts with the grey.
    picker.SetColorWithoutNotify(Color::Blue);
    picker.SetColor({0.5f, 0.5f, 0.5f, 0.3f});
    picker.hueSlider->SetValue(0.5f);
    // The alpha of 0.3 is not passed on. Grey has no saturation, so a new hue alone would change
    // nothing; the picker raises saturation to full and keeps the value of 0.5, which at half way
    // round the hues gives (0, 0.5, 0.5).
    EXPECT_THAT(heard, ElementsAre(Color::Grey, Color{0, 0.5f, 0.5f}));

    auto& finish = Make<PaintFinishSelectorUI>();
    finish.SetValue(CarPaintFinishType::Glossy, false);
    // A step back from Glossy wraps to the far end, which is Pearl.
    finish.Prev();
    EXPECT_EQ(finish.Current(), CarPaintFinishType::Pearl);
    auto& options = Make<PaintOptionCarouselUI>();
    // With no entries there is nothing to step to, and Next must cope with the empty list.
    options.Next();
    EXPECT_EQ(options.Current(), nullptr);
    // "B" selects the entry "b", whatever the case, so the next step wraps round to "a".
    options.SetEntries({{"a"}, {"b"}}, "B", false);
    options.Next();
    EXPECT_EQ(options.Current()->id, "a");
}

TEST_F(GarageComponents, TheFixedPaintPanelSavesEachValueAloneAndForNothing) {
    const CarTrait& car = AddCar("car");
    StartServices();
    auto& panel = Make<CarPaintUIController>([&](auto& made) {
        made.applier = made.object().template Add<CarColorApplier>();
        made.applier->carTrait = &car;
        made.applier->carProfile = &Assets::Require<CarPaintProfileDatabase>("GarageDatabase/PaintProfiles");
        made.blueBtn = Widget<ui::Button>();
        made.carbonBtn = Widget<ui::Button>();
        made.carbonOptionId = "carbon";
    });
    // Gives the panel its first frames before the buttons are pressed.
    RunFrames(3);
    panel.blueBtn->onClick.Raise();
    panel.carbonBtn->onClick.Raise();
    // Both checks follow both presses, so this one also shows that saving the pattern left the
    // colour alone.
    EXPECT_EQ(save->TryGetCarPaintChannel("car", "Color")->colorHtml, "#0000FFFF");
    EXPECT_EQ(save->TryGetCarPaintChannel("car", "Color")->secondaryOptionId, "carbon");
}

TEST_F(GarageComponents, TheLastEntryWithAClipPlaysUnlessMuted) {
    using enum UIAudioEventType;
    StartServices();
    UIAudioLibrary library;
    // ButtonClick is listed twice with different pitches, which shows below which entry was used.
    // Fail is listed but has no clip, and that counts as having no mapping.
    library.entries = {{ButtonClick, "sound/click", 1, 1}, {ButtonClick, "sound/tab", 1, 2}, {Fail, ""}};
    auto& audio = Make<UIAudioManager>([&](auto& made) {
        made.audioSource = Widget<AudioSource>();
        made.library = &library;
    });
    bus->Publish(UIAudioPlaySignal{Fail});
    EXPECT_EQ(Logged("No audio mapping for event: Fail"), 1);
    audio.SetMuted(true);
    bus->Publish(UIAudioPlaySignal{ButtonClick});
    EXPECT_FALSE(audio.audioSource->IsPlaying());
    // The last field lets this one sound play although the manager is still muted.
    bus->Publish(UIAudioPlaySignal{ButtonClick, 1, 0.75f, true});
    EXPECT_TRUE(audio.audioSource->IsPlaying());
    // 2 from the second entry times 0.75 from the signal; the first entry would have given 0.75.
    EXPECT_EQ(audio.audioSource->pitch, 1.5f);
}

TEST_F(GarageComponents, EffectsRunWhileTheGameIsPausedAndEndWhereTheyBegan) {
    // Scaled time now stands still, so an effect that counted it would never leave its starting
    // point.
    Time::SetScale(0);
    auto& press = Make<UIButtonPressEffect>();
    press.OnPointerDown({});
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(press.transform().LocalScale().x, 0.78f);
    // Disabling the effect in mid-press has to restore the full scale at once, as no frame runs
    // before the check.
    press.SetEnabled(false);
    EXPECT_EQ(press.transform().LocalScale(), Vec3::One);

    auto& popup = Make<UIPopupAnimator>([](auto& made) { made.object().template Add<ui::CanvasGroup>(); });
    // Hide is cut short after 0.1 seconds. Show has to win: what is left of the hiding must not
    // switch the popup off or leave it without input.
    popup.Hide();
    RunFor(0.1f);
    popup.Show();
    RunFor(0.3f);
    EXPECT_TRUE(popup.object().IsActive() && popup.canvasGroup->interactable);
    popup.Hide();
    RunFor(0.3f);
    EXPECT_FALSE(popup.object().IsActive());
    // The content is back at its resting place even though the popup is hidden, so repeated use
    // cannot make it drift.
    EXPECT_EQ(popup.content->AnchoredPosition(), Vec2{});

    auto& old = Widget<ui::CanvasGroup>();
    // The panel coming in is the popup that was just hidden, so the transition has to bring its
    // alpha back to 1 itself.
    Make<UITabTransition>().Switch(old, ui::RectTransform::Of(old.object()), popup.canvasGroup, popup.content);
    RunFor(0.3f);
    EXPECT_FALSE(old.object().IsActive());
    EXPECT_EQ(popup.canvasGroup->alpha, 1);
    EXPECT_EQ(popup.content->AnchoredPosition(), Vec2{});
}

}  // namespace
