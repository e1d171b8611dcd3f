// The newer garage, played by touch. After each step the save file must agree with the screen.
#include <gmock/gmock.h>

#include "Journey.h"
#include "engine/core/Lists.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/garage/containers/ContainerWidgets.h"
#include "game/garage/containers/HomeCampaignSliderSnap.h"
#include "game/garage/paint/VinilsGridController.h"
#include "game/garage/screen/GarageUIScreenController.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/garage/shops/CarPartItemUI.h"
#include "game/garage/shops/CarPerformanceShopScreen.h"
#include "game/garage/shops/ShopEntry.h"
#include "game/loadout/CarController.h"
#include "game/loadout/CarPartApplier.h"
#include "game/loadout/paint/CarColorApplier.h"
#include "game/loadout/wheels/WheelApplier.h"
#include "game/services/ServicesFixture.h"
#include "journeys/GarageLoading.h"
#include "packages/engine_sound/EngineSound.h"
#include "support/Harness.h"
#include "support/Touches.h"

using namespace test;

namespace {

// Starts the game straight in the garage, without the boot scene. A test that calls it twice gets
// two launches over the same data folder, so the second shows what was really saved.
void InGarage(const std::function<void()>& steps) {
    Launch({.scene = "GarageScene"}, [&] {
        WaitForGarageScene("GarageScene");
        RunFrames(4);
        steps();
    });
}

// Some shops take three frames to open.
void Taps(std::initializer_list<const char*> targets) {
    // A target in inner quotes is a text on the screen, a bare one the name of an object. The
    // frames after each tap let a newly opened screen settle before the next target is looked for.
    for (const char* target : targets) {
        Tap(target);
        RunFrames(4);
    }
}

// Compares the amount with the save file first and then with the grouped figure in the purse on
// screen. The save must already hold a line for the currency, since the result of the search is
// used unchecked.
void ExpectBalance(std::int64_t amount, CurrencyType currency = CurrencyType::Money) {
    // Kept in a local because FindIf gives a pointer into its list, which has to live until the
    // amount has been read.
    const SaveData save = SaveOnDisk();
    EXPECT_EQ(FindIf(save.economy.balances, [&](auto& line) { return line.id == currency; })->amount, amount);
    const auto purse = FindObject(currency == CurrencyType::Money ? "AddMoney/Amount" : "AddCoin/Amount");
    EXPECT_EQ(purse->Get<ui::Text>()->GetText(), FormatGrouped(amount));
}

// The label of the main button doubles as the state of the chosen item: to be bought, fitted,
// confirmed, too expensive or locked.
std::string ActionLabel() {
    return FindObject("Action/Label")->Get<ui::Text>()->GetText();
}

// A prize that is still unopened is stored with both inventory and use at 0, whereas an owned car
// has 1 and 1. The ids come back in the order of the save.
std::vector<std::string> SavedPrizes() {
    std::vector<std::string> prizes;
    for (const ItemState& item : SaveOnDisk().item.items) {
        if (item.inventory == 0 && item.use == 0) prizes.push_back(item.id);
    }
    return prizes;
}

// Reads the first painted car, which is enough for tests with a single car. Returned by value, as
// the save it is found in ends with the call.
CarPaintChannelState SavedPaint(std::string_view channel = "Color") {
    const SaveData save = SaveOnDisk();
    return *FindIf(save.carPaint.vehicles.at(0).channels, [&](auto& each) { return each.paintType == channel; });
}

// The variant stored for a slot of the first car in the save; the slot must have an entry there.
std::string SavedPart(std::string_view slot) {
    const SaveData save = SaveOnDisk();
    return FindIf(save.garage.cars.at(0).parts, [&](auto& part) { return part.slotId == slot; })->variantId;
}

GarageUIState Current() {
    return GarageUIScreenController::Instance()->Current();
}

// Holds for the car BuyAndFitEverything leaves behind. It looks the car up in whatever scene is
// open, so the same check serves on the road and in the garage after a restart.
void ExpectTheBuiltCar() {
    const Ref<CarController> car = FindInScene<CarController>();
    EXPECT_TRUE(car->object().Find("Body/Parts/spoiler/Type3")->IsActive());
    EXPECT_EQ(car->GetInChildren<WheelApplier>()->rimMesh->object().Source()->Name(), "rims/garage/star");
    // The Blue swatch of the garage, which the save file holds as #1F5FE0FF.
    EXPECT_EQ(car->colorApplier->GetRuntimeState("Color")->color.HexRgb(), "1F5FE0");
    EXPECT_EQ(car->colorApplier->GetRuntimeState("Color")->skinItemId, "vinyl_pipit_slash");
}

// Expects the home screen and a balance of 13000, and spends 6500 in all. Each balance builds on
// the one before, so a changed price or a step moved shifts all the figures after it.
void BuyAndFitEverything() {
    Taps({"Customize", "\"Stage 2\""});
    // Stage 2 stays locked until Stage 1 has been bought.
    EXPECT_EQ(ActionLabel(), "ÖNCEKİ SEVİYE GEREKLİ");
    // The figures are those of what is fitted; choosing an upgrade does not preview them.
    Taps({"\"Stage 1\""});
    EXPECT_TRUE(SeesText("170"));
    EXPECT_FALSE(SeesText("184"));
    Taps({"\"SATIN AL (1200)\""});
    EXPECT_EQ(ActionLabel(), "TAKILI");
    EXPECT_TRUE(SeesText("184"));
    // 13000 less the 1200 on the button.
    ExpectBalance(11800);

    Taps({"Body", "\"Spoiler\"", "\"Race Spoiler\"", "\"SATIN AL\""});
    ExpectBalance(10150);
    // With Rear chosen, the tyre goes on the rear axle alone; the front keeps its street tyre,
    // which the second launch checks.
    Taps({"Wheels", "Rear", "\"Gripwell Sport\"", "\"SATIN AL\""});
    ExpectBalance(9450);
    // Rear is still the chosen axle, so this pushes the rear camber to its end at 1 and leaves the
    // front at 0.5.
    Drag("Camber", {200, 0});
    Taps({"Rim", "AllAxles", "\"Orbis Star\"", "\"SATIN AL\""});
    ExpectBalance(8250);
    // For all axles the slider shows the mean of both: (0.5 + 1.0) / 2 = 0.75.
    EXPECT_FLOAT_EQ(FindObject("Camber")->Get<ui::Slider>()->Value(), 0.75f);
    Taps({"Color", "Blue", "\"Onayla\"", "PaintRim", "Red", "\"Onayla\""});
    // Body and rim paint are confirmed separately and cost 1150 together.
    ExpectBalance(7100);
    Taps({"Vinils", "\"Slash\"", "\"SATIN AL\""});
    ExpectBalance(6500);
}

// Runs without a seeded save, so the garage starts empty and the first car is bought here. The
// second launch then has to rebuild the same car from the file.
TEST(GarageShops, ANewPlayerBuildsACarDrivesItAndFindsItAgain) {
    InGarage([] {
        EXPECT_TRUE(SeesText("Henüz araç yok"));
        Taps({"Play"});
        ASSERT_EQ(Current(), GarageUIState::Cars);
        Taps({"\"SATIN AL\""});
        EXPECT_EQ(ActionLabel(), "ALINDI");
        // The balance that BuyAndFitEverything counts down from.
        ExpectBalance(13000);
        Taps({"Back"});
        BuyAndFitEverything();

        Taps({"Back", "Play"});
        WaitForGarageScene("GameScene");
        ExpectTheBuiltCar();
        Hold("Throttle");
        RunFor(3);
        EXPECT_GT(FindInScene<engine_sound::EngineSound>()->currentRpm, 2500);
        Release("Throttle");
        // Goes through the camera views, giving each half a second to move, and checks that none
        // loses the car.
        for (int mode = 0; mode < 4; ++mode) {
            Tap("View");
            RunFor(0.5f);
            // Read afresh in each round, as the car may still be rolling after the throttle is
            // released.
            const Vec3 car = FindInScene<CarController>()->transform().Position();
            EXPECT_LT(Distance(Camera::Main()->transform().Position(), car), 12);
        }
        const Ref<Transform> car = FindInScene<CarController>()->transform();
        // Turned on its roof by hand, because the test needs a car that is surely upside down
        // before Reset.
        car->SetEuler({0, 0, 180});
        Tap("Reset");
        RunFor(1);
        // The y of the up vector is 1 for a level car and -1 for one on its roof, so 0.99 allows a
        // slight slope.
        EXPECT_GT(car->Up().y, 0.99f);
        Tap("Garage");
        WaitForGarageScene("GarageScene");
    });
    InGarage([] {
        ExpectTheBuiltCar();
        ExpectBalance(6500);
        EXPECT_EQ(SavedPart(WheelTexSlotFront), "tyre_street");
        EXPECT_EQ(SavedPart(WheelTexSlotRear), "tyre_sport");
        EXPECT_EQ(SavedPaint("Rim").colorHtml, "#D81E2CFF");
        const WheelTuningPerCarSave tuning = SaveOnDisk().garage.cars.at(0).wheelTuning;
        // The front was never dragged and keeps the neutral 0.5; the rear holds the full 1.0 of
        // the drag.
        EXPECT_EQ(std::pair(tuning.front.camber01, tuning.rear.camber01), std::pair(0.5f, 1.0f));
        Taps({"Customize"});
        // The figure that Stage 1 brought before the restart, so the upgrade was stored and is
        // counted again.
        EXPECT_TRUE(SeesText("184"));
    });
}

// Starts with 100, less than anything tried here costs, and ends by comparing both balances and
// the number of items with those at the start.
TEST(GarageShops, WithoutTheMoneyNothingIsLostOrGained) {
    SeedPipit(100);
    InGarage([] {
        const std::size_t items = SaveOnDisk().item.items.size();
        // Each way goes on from the screen the last one ended on, so their order matters. The
        // first target names the way in a failure.
        const auto expectRefused = [](std::initializer_list<const char*> way) {
            Taps(way);
            EXPECT_FALSE(FindObject("Action")->Get<ui::Button>()->interactable) << *way.begin();
        };
        expectRefused({"Customize", "\"Stage 1\""});
        expectRefused({"Body", "\"Race Kit\""});
        expectRefused({"\"Hood\"", "\"Race Hood\""});
        expectRefused({"Wheels", "\"Gripwell Sport\""});
        expectRefused({"Rim", "\"Orbis Star\""});
        expectRefused({"Color", "Blue"});
        expectRefused({"Vinils", "\"Slash\""});
        expectRefused({"Back", "Store", "Cars", "\"Brisko Zing\""});
        EXPECT_EQ(ActionLabel(), "YETERSİZ");

        // The refusal says what is asked and what there is, and leads to the packs of the currency that is short.
        Taps({"ForYou", "Action"});
        // Unlike the greyed out buttons above, the one of an offer can be pressed and answers with
        // this dialog.
        EXPECT_TRUE(SeesText("Gerekli: 2700\nMevcut: 100"));
        // A pack that cannot be paid for can be pressed, and buys nothing.
        Taps({"Accept", "pack_cash_2"});
        EXPECT_EQ(Current(), GarageUIState::Money);
        EXPECT_EQ(Logged("[CurrencyBuy] Yetersiz bakiye: pack_cash_2"), 1);
        Taps({"Warehouse", "Action", "\"Gem\""});
        EXPECT_TRUE(SeesText("Gerekli: 1\nMevcut: 0"));
        Taps({"Accept"});
        // The screen called Coin is the one that sells gems, just as AddCoin is the purse of gems
        // in ExpectBalance.
        EXPECT_EQ(Current(), GarageUIState::Coin);
        Taps({"pack_gems_2"});
        EXPECT_EQ(Logged("[CurrencyBuy] Yetersiz bakiye: pack_gems_2"), 1);
        ExpectBalance(100);
        ExpectBalance(0, CurrencyType::Gem);
        EXPECT_EQ(SaveOnDisk().item.items.size(), items);
    });
}

// Follows prizes from two bundles through the inventory, a sale and a kit that counts what is
// owned already.
TEST(GarageShops, BundlesGrantEverythingAndAPrizeSellsOnce) {
    SeedPipit(20000);
    InGarage([] {
        Taps({"Store", "Action", "Special", "Action"});
        // The two offers cost 16100 together: 20000 - 16100 = 3900.
        ExpectBalance(3900);
        EXPECT_EQ(SavedPrizes().size(), 10u);
        Taps({"Back", "Inventory", "Vinyls"});
        // The spoiler is owned by now, but the Vinyls tab must leave it out; it turns up under
        // Parts.
        EXPECT_FALSE(SeesText("Street Spoiler"));
        Taps({"Parts", "\"Street Spoiler\""});
        EXPECT_TRUE(SeesText("750 Money"));
        Taps({"Sell"});
        // 3900 plus the 750 that was shown before the sale.
        ExpectBalance(4650);
        EXPECT_FALSE(SeesText("Street Spoiler"));
        // The sold prize has left the save file too, so it cannot be sold again.
        EXPECT_EQ(SavedPrizes().size(), 9u);

        // The kit costs only what is missing from it.
        Taps({"Back", "Customize", "Body", "\"Street Kit\""});
        // Has to be read before the purchase. The price depends on which parts are owned, so the
        // test takes it from the screen and later checks that exactly this much was paid.
        const int rest = *ParseInt(FindObject("Side/Price/Amount")->Get<ui::Text>()->GetText());
        // The reduction has to be more than 750: the price must lie below 4100 - 750 = 3350.
        EXPECT_LT(rest, 4100 - 750);
        Taps({"Action"});
        ExpectBalance(4650 - rest);
        // Buying the kit also fits it, in each of its slots that is checked here.
        EXPECT_EQ(SavedPart("hood"), "Type2");
        EXPECT_EQ(SavedPart("spoiler"), "Type2");
    });
}

// Spins once for the single gem and once for money. Each time the prize in the save, the one
// announced and the item in the middle of the reel must be the same.
TEST(GarageShops, TheReelStopsOnThePrizeThatWasSaved) {
    SeedPipit(5000, 1);
    InGarage([] {
        Taps({"Store", "Warehouse", "\"Gold Crate\""});
        // The crate on the floor is dressed as the one chosen.
        const Ref<MeshRenderer> guards = FindObject("Crate/Guards")->Get<MeshRenderer>();
        // Copied before another crate is chosen, as the block of the same renderer is dressed
        // anew.
        const Color gold = guards->Block().GetColor("_BaseColor");
        Taps({"\"Bronze Crate\""});
        EXPECT_NE(guards->Block().GetColor("_BaseColor"), gold);
        for (const char* currency : {"\"Gem\"", "\"Money\""}) {
            Taps({"Action", currency});
            const Ref<Object> reel = FindObject("Reel");
            // Character 0 is the quote, so character 1 tells Money from Gem. The money spin is
            // skipped and has to end within a second; the gem spin runs its full length and gets
            // nine.
            if (currency[1] == 'M') Tap("Skip");
            ASSERT_TRUE(RunUntil([] { return CanReach("Claim"); }, currency[1] == 'M' ? 1 : 9));
            const std::string won = FindInScene<SpinItemUI>()->ItemId();
            // Checked before Claim is tapped: the prize is already in the save while it is being
            // shown.
            EXPECT_TRUE(Contains(SavedPrizes(), won));
            // Includes inactive items, so the check does not depend on the reel still being
            // visible once the prize is announced.
            for (const auto& item : reel->GetAllInChildren<SpinItemUI>(Inactive::Include)) {
                const bool centred = std::abs(item->Get<ui::RectTransform>()->WorldCenter().x - 640) < 1;
                // Works both ways: the item at the centre, x = 640, must be the prize, and an item
                // elsewhere must not carry its id.
                EXPECT_EQ(centred, item->ItemId() == won);
            }
            Taps({"Claim"});
        }
        // The money spin cost 1250; the gem spin took the one gem and no money.
        ExpectBalance(3750);
        ExpectBalance(0, CurrencyType::Gem);
        Taps({"Back"});
        // The warehouse has a view of its own, which must be gone after Back, leaving the garage's
        // camera as the one on screen.
        EXPECT_EQ(Camera::OnScreen().size(), 1u);
        EXPECT_EQ(Camera::Main()->object().Parent()->Name(), "Orbit Camera");
    });
}

// The launch ends while the reel still turns. Payment and prize are stored when the spin starts,
// so the next launch finds both.
TEST(GarageShops, QuittingInMidSpinKeepsThePrize) {
    SeedPipit(5000);
    InGarage([] {
        Taps({"Store", "Warehouse", "Action", "\"Money\""});
        // Skip within reach shows that the spin is still running, without which the next check
        // would prove little.
        EXPECT_TRUE(CanReach("Skip"));
        EXPECT_EQ(SavedPrizes().size(), 1u);
    });
    InGarage([] {
        Taps({"Inventory"});
        EXPECT_TRUE(SeesText("ALINDI"));
        // 5000 - 1250: paid once, and neither refunded nor charged again by the restart.
        ExpectBalance(3750);
    });
}

TEST(GarageShops, APackCanBeSpentAndHomeSwitchesBetweenCars) {
    SeedPipit(10000, 5);
    InGarage([] {
        Taps({"AddMoney", "pack_cash_2", "pack_cash_1"});
        // The two packs turn all 5 gems into 14500 money.
        ExpectBalance(24500);
        ExpectBalance(0, CurrencyType::Gem);
        Taps({"Cars", "Sort", "\"Pahalıdan ucuza\""});
        // Sorted from the dearest down, this car is within reach without scrolling.
        EXPECT_TRUE(CanReach("\"Aurelo Vespera\""));
        Taps({"ClassC", "\"Brisko Zing\"", "Action", "Back"});
        // 24500 - 22000, which the starting 10000 could not have paid, so the money from the packs
        // is really spent.
        ExpectBalance(2500);
        EXPECT_TRUE(SeesText("2 / 2"));
        // From the second of two cars, the next one is the first again, and showing it makes it
        // the active car in the save.
        Taps({"NextCar"});
        EXPECT_TRUE(SeesText("Sorano Pipit"));
        EXPECT_EQ(SaveOnDisk().profile.activeVehicleId, "pipit");
    });
}

// Tries on a vinyl and colours without confirming them, then checks that neither the save nor the
// balance takes them over.
TEST(GarageShops, PreviewsAreNeitherFittedNorSaved) {
    SeedPipit(5000);
    InGarage([] {
        const auto paint = PreviewAdapter::Instance->GetCarController()->colorApplier;
        // Taken before the paint screen opens, to show that opening it leaves the car's colour
        // alone.
        const Color factory = paint->GetRuntimeState("Color")->color;
        Taps({"Customize", "Color"});
        EXPECT_EQ(paint->GetRuntimeState("Color")->color, factory);
        EXPECT_EQ(ActionLabel(), "Onaylandi");
        // The picker works in hue, so the colour is converted and compared with a small tolerance.
        EXPECT_NEAR(FindObject("Hue")->Get<ui::Slider>()->Value(), factory.ToHsv().h, 0.001f);

        Taps({"Vinils"});
        EXPECT_EQ(ActionLabel(), "UYGULA");
        Taps({"\"Slash\"", "Color", "Blue", "Pattern/Next", "Action"});
        // The vinyl was merely tried on in its shop; confirming colour and pattern afterwards must
        // not store it.
        EXPECT_FALSE(SavedPaint().useSkin);
        EXPECT_EQ(SavedPaint().secondaryOptionId, "carbon");
        Taps({"Lime", "Blue"});
        // Going to Lime and back to Blue ends at what is saved, so nothing is left to confirm.
        EXPECT_EQ(ActionLabel(), "Onaylandi");
        Taps({"Lime", "Vinils", "Action", "NoVinyl"});
        // Lime was still unconfirmed when the vinyl shop was opened; applying there must not store
        // it along with the vinyl choice.
        EXPECT_EQ(SavedPaint().colorHtml, "#1F5FE0FF");
        // The one paid confirmation, Blue with its pattern, cost 750. Applying no vinyl is free.
        ExpectBalance(4250);
    });
}

// Opening a prize is not built yet: it only says so.
TEST(GarageShops, OpeningAPrizeOnlyWritesToTheLog) {
    SaveData save;
    // The active car is the zing while the prize belongs to the pipit, so the test would notice if
    // Open changed cars.
    save.profile = {"", "zing", 1};
    save.item.items = {{"pipit", 1, 1}, {"zing", 1, 1}, {"pipit:hood:type3", 0, 0}};
    Files::CreateFolder(Files::dataFolder + "/saves");
    Files::Write(SavePath(), ToJson(save));
    InGarage([] {
        Taps({"Inventory", "\"Race Hood\"", "Open"});
        EXPECT_EQ(Logged("[Inventory] Open action placeholder for item: pipit:hood:type3"), 1);
        EXPECT_EQ(Current(), GarageUIState::All);
        EXPECT_FALSE(CanReach("Open"));
        // The prize is still listed after its dialog has closed, so it was not used up.
        EXPECT_TRUE(CanReach("\"Race Hood\""));
        EXPECT_EQ(SaveOnDisk().profile.activeVehicleId, "zing");
        EXPECT_EQ(PreviewAdapter::Instance->GetCarTrait()->id, "zing");
    });
}

std::string ValueOf(const std::string& carousel) {
    return FindObject(carousel + "/Value")->Get<ui::Text>()->GetText();
}

// The finish and the pattern show the car as it was when it came onto the floor; a slot of its own does not change
// them, only the picker follows the slot.
TEST(GarageShops, TheFinishAndPatternAreReadOnceForTheCar) {
    SeedPipit(5000);
    InGarage([] {
        // A function rather than a stored reference, so each check asks for the controller of the
        // car on the floor at that moment.
        const auto paint = [] { return PreviewAdapter::Instance->GetCarController()->colorApplier; };
        Taps({"Customize", "Color"});
        EXPECT_EQ(ValueOf("Finish"), "Sedef");
        EXPECT_EQ(ValueOf("Pattern"), "Kapalı");
        const float bodyHue = FindObject("Hue")->Get<ui::Slider>()->Value();
        Taps({"PaintRim"});
        // Still the body's finish, although the next line shows that the rim itself is metallic.
        EXPECT_EQ(ValueOf("Finish"), "Sedef");
        EXPECT_EQ(paint()->GetRuntimeState("Rim")->finishType, CarPaintFinishType::Metallic);
        EXPECT_NEAR(FindObject("Hue")->Get<ui::Slider>()->Value(), paint()->GetRuntimeState("Rim")->color.ToHsv().h,
                    0.001f);
        EXPECT_NE(FindObject("Hue")->Get<ui::Slider>()->Value(), bodyHue);
        Taps({"Finish/Next"});
        // Next steps on from the Sedef on display, not from the rim's own Metallic, and so arrives
        // at Matte.
        EXPECT_EQ(paint()->GetRuntimeState("Rim")->finishType, CarPaintFinishType::Matte);
        EXPECT_EQ(ActionLabel(), "Onayla");
        Taps({"PaintBody"});
        // The carousel keeps its Mat, but the change is waiting on the rim, so the body has
        // nothing to confirm.
        EXPECT_EQ(ValueOf("Finish"), "Mat");
        EXPECT_EQ(ActionLabel(), "Onaylandi");
        // What was chosen for a slot and not yet confirmed still waits when the player comes back to it.
        Taps({"PaintRim"});
        EXPECT_EQ(ActionLabel(), "Onayla");
    });
}

// A car's paint may come a moment after the screen was bound to it; the screen shows it once it is switched on.
TEST(GarageShops, ThePaintScreenShowsThePaintThatCameAfterItWasBound) {
    SeedPipit(5000);
    InGarage([] {
        const auto paint = PreviewAdapter::Instance->GetCarController()->colorApplier;
        // Changes the car after the garage has bound its screens and before the paint screen is
        // opened for the first time.
        paint->SetChannelValues("Color", {.finishType = CarPaintFinishType::Metallic}, true, false);
        Taps({"Customize", "Color"});
        EXPECT_EQ(ValueOf("Finish"), "Metalik");
        EXPECT_EQ(ActionLabel(), "Onaylandi");
    });
}

// Nothing gives the paint's vinyl carousel any entries: vinyls are put on in their own shop.
TEST(GarageShops, ThePaintsVinylCarouselOffersNothing) {
    SeedPipit(5000);
    InGarage([] {
        Taps({"Customize", "Color", "Vinyl/Next"});
        // With no entries, Next has nowhere to go and the dash stays.
        EXPECT_EQ(ValueOf("Vinyl"), "-");
        EXPECT_FALSE(SeesText("Stripes"));
        EXPECT_EQ(ActionLabel(), "Onaylandi");
        ExpectBalance(5000);
    });
}

// No confirmation is tapped in the booth: each choice goes straight into the save, and the balance
// at the end is the one at the start.
TEST(GarageShops, ThePaintBoothPaintsAtOnceAndForNothing) {
    SeedPipit(5000);
    InGarage([] {
        Taps({"Customize", "Color", "Booth"});
        WaitForGarageScene("PaintScene");
        RunFrames(4);
        // The Pipit comes with one vinyl, and has more patterns than the panel has room for.
        EXPECT_FALSE(CanReach("Vinyl2"));
        EXPECT_THAT(OverflowingTexts(), IsEmpty());
        Taps({"Blue", "Metallic", "Vinyl1", "Pattern2"});
        const CarPaintChannelState paint = SavedPaint();
        // The booth's Blue is pure blue, unlike the #1F5FE0 swatch of the garage.
        EXPECT_EQ(paint.colorHtml, "#0000FFFF");
        EXPECT_EQ(paint.finishType, static_cast<int>(CarPaintFinishType::Metallic));
        EXPECT_EQ(paint.skinItemId, "vinyl_pipit_stripes");
        EXPECT_EQ(paint.secondaryOptionId, "camo");
        // Gives the panel a frame to move its marks after the last tap.
        RunFrames(1);
        for (const char* worn : {"Metallic", "Vinyl1", "Pattern2"}) {
            // Looked up with inactive objects included, so an unset mark gives a plain false
            // instead of not being found.
            EXPECT_TRUE(FindObject(std::string(worn) + "/Selected", Inactive::Include)->IsActive()) << worn;
        }
        EXPECT_FALSE(FindObject("Pearl/Selected", Inactive::Include)->IsActive());
        Taps({"NoVinyl", "Back"});
        WaitForGarageScene("GarageScene");
        RunFrames(4);
        // The garage opens on its home screen again.
        EXPECT_EQ(Current(), GarageUIState::Home);
        const auto car = PreviewAdapter::Instance->GetCarController()->colorApplier->GetRuntimeState("Color");
        // Read from the car in the reopened garage, so the booth's choices, the removed vinyl
        // among them, have come through the change of scene.
        EXPECT_EQ(car->color, Color::Blue);
        EXPECT_FALSE(car->useSkin);
        ExpectBalance(5000);
    });
}

TEST(GarageShops, ScrollingThePartsChoosesTheOneInTheCentre) {
    SeedPipit(5000);
    InGarage([] {
        Taps({"Customize", "Body", "\"Spoiler\""});
        // Drags the list to the left so that the neighbour of the stock spoiler comes to the
        // centre; the second after it lets the list come to rest.
        Drag("\"Stock Spoiler\"", {-140, 0});
        RunFor(1);
        // Buys what is in the centre without tapping it, then leaves the slot and returns to it.
        Taps({"Action", "\"Hood\"", "\"Spoiler\""});
        EXPECT_EQ(SavedPart("spoiler"), "Type2");
        RunFor(0.5f);
        // On return the list has to centre the fitted part, not the stock one it began with.
        EXPECT_EQ(ActionLabel(), "TAKILI");
    });
}

TEST(GarageShops, SlidesAndAdvertisementsOpenTheirOwnOffer) {
    SeedPipit(20000);
    InGarage([] {
        // The slides move on by themselves; nothing has been touched yet.
        ASSERT_TRUE(RunUntil([] { return FindInScene<HomeCampaignSliderSnap>()->Page() == 1; }, 5));
        RunFor(1);
        // A fling goes one page beyond the nearest.
        Drag("Slides", {-200, 0});
        RunFor(1);
        Taps({"Slides", "Action"});
        // 13400 is the price of the offer on the slide the fling ended on, which shows that the
        // slide opened its own offer.
        ExpectBalance(20000 - 13400);

        // The advertisement's crate joins the warehouse's list, which opens on it.
        Taps({"Back", "WatchAd"});
        ASSERT_TRUE(RunUntil([] { return Current() == GarageUIState::Warehouse; }, 6));
        RunFrames(4);
        const auto chosen = FindAllInScene<ContainerButtonUI>();
        // Points into the list above, so that list must outlive it; the assertion comes before the
        // pointer is used.
        const auto* selected = FindIf(chosen, [](const auto& entry) { return entry->selectedImage->IsActive(); });
        ASSERT_TRUE(selected);
        EXPECT_EQ((*selected)->title->GetText(), "Bronze Ad Crate");
        Taps({"Action"});
        // Half of the 1250 that the Bronze Crate costs for money.
        EXPECT_EQ(FindObject("Currencies")->GetInChildren<WarehouseBuyButton>()->priceText->GetText(), "625");
    });
}

// Starts from the garage's home screen and ends there, so it can be repeated or followed by other
// taps. The steps form one path: a Back belongs to the screens opened before it.
void VisitEveryScreen() {
    for (const char* step :
         {"Store", "Special", "Cars", "Warehouse", "Coin", "Money", "Back", "Customize", "\"Stage 1\"", "Body",
          "Wheels", "Rim", "Color", "PaintRim", "Vinils", "Back", "Inventory", "Back"}) {
        // One step at a time, so that each screen is checked for overflowing texts while it is
        // open.
        Taps({step});
        EXPECT_THAT(OverflowingTexts(), IsEmpty()) << step;
    }
}

TEST(GarageShops, TheTitleLeadsInAndOutAndNoTextOverflows) {
    struct Case {
        PlaytestOptions options;
        const char *store, *pipitSprint;
    };
    // A nearly square screen in Turkish and a very wide one in the default language. The same
    // sprint time also checks the decimal sign, 6,1 against 6.1.
    const Case cases[] = {{{.size = {1024, 768}, .language = "Turkish"}, "MAĞAZA", "6,1"},
                          {{.size = {1680, 720}}, "STORE", "6.1"}};
    for (const Case& each : cases) {
        // Preferences stored by the first case would otherwise carry over into the second.
        Files::Delete(Files::dataFolder + "/preferences.json");
        SeedPipit(20000);
        Launch(each.options, [&] {
            // The second visit shows that the garage can be left and entered again within one
            // launch.
            for (int visit = 0; visit < 2; ++visit) {
                Tap("Garage");
                WaitForGarageScene("GarageScene");
                EXPECT_TRUE(SeesText(each.store));
                VisitEveryScreen();
                Taps({"Store", "Cars"});
                EXPECT_TRUE(SeesText(each.pipitSprint));
                // Leads back to the title, where the next round finds its Garage button.
                Taps({"Back", "Leave"});
            }
        });
    }
}

TEST(GarageShops, RandomTouchesBreakNothingLong) {
    // Plenty of both currencies, so that the random touches get through purchases instead of being
    // refused early on.
    SeedPipit(400000, 50);
    InGarage([] {
        for (int round = 0; round < 24; ++round) {
            // Each round starts in a fresh scene, so a dialog left open by the last one cannot
            // hold up the next.
            Scenes::Open("GarageScene");
            RunFrames(2);
            // Keeps the touches inside the garage. It has to be repeated each round, because
            // reopening the scene brings the button back.
            FindObject("Leave")->SetActive(false);
            // Even rounds begin in the store and odd ones in the workshop, so both halves get
            // their share.
            Tap(round % 2 == 0 ? "Store" : "Customize");
            Monkey(60);
        }
    });
}

}  // namespace
