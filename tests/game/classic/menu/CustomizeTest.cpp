/*
 * Plays through the car customization screen by touch and checks what it offers, what it charges
 * and what it stores. Look() holds two states of the car: currentData is the preview on screen and
 * savedData is what has been bought or fitted. Choosing a part changes the preview alone; buying
 * or using it moves the change into the saved state, and leaving a tab without doing so drops it.
 * Offered turns the buttons within reach into one line, which the tests compare after each step.
 */
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/classic/core/records/CarCustomizeUISetting.h"
#include "game/classic/core/widgets/SelectedHelper.h"
#include "game/classic/menu/MenuFixture.h"
#include "game/classic/menu/customize/AxlePartPanels.h"
#include "game/classic/menu/customize/CarCustomizeColorPanel.h"
#include "game/classic/menu/customize/CarCustomizePerformancePanel.h"
#include "game/classic/menu/store/StorePanel.h"
#include "game/vehicle/handling/CarProfileManager.h"

using namespace engine;
using enum CustomizePartType;

namespace test::menu {
namespace {

// Returns the loaded asset itself, not a copy, so a test that edits prices here changes what the
// screen reads.
CarCustomizeSetting& Prices() {
    return Assets::Require<CarCustomizeSetting>(CarCustomizeSetting::Path);
}

// "Buy 2400, Use"
std::string Offered() {
    std::vector<std::string> buttons;
    // The result follows this order, not the order on screen, and buttons that cannot be tapped
    // are left out.
    for (const std::string name : {"Card", "Buy", "Buy2", "BuyColor", "BuyStage", "Use", "Install"}) {
        if (!CanReach("Actions/" + name)) continue;
        const Ref<Object> amount = FindObject("Actions/" + name + "/Price/Amount");
        // Trim matters for a button whose amount is empty: "Buy " becomes "Buy".
        buttons.push_back(amount ? Trim(name + " " + amount->Get<ui::Text>()->GetText()) : name);
    }
    return Join(buttons, ", ");
}

// Every test starts with the Customize screen already open, which needs the menu from the base
// SetUp first.
class Customize : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Taps({"Customize"});
    }
};

TEST_F(Customize, EveryPartOfEveryCarHasAPriceAndAPicture) {
    const CarCustomizeUISetting& pictures = *CarCustomizeUI::Instance->UISetting;
    for (const AllCarData::CarData& car : SceneCarLoader::Instance->allCarData->cars) {
        // Cars without an item template are skipped.
        if (!Items().FindTemplate(car.type)) continue;
        EXPECT_EQ(Count(pictures.GetCarUIData(car.baseType).vinisls), Count(Look().vinils) + 1) << car.type;
        for (const CustomizePartType part : EnumValues<CustomizePartType>()) {
            // The front bumpers' count stands for all parts that have no rule of their own below.
            int count = Count(Look().fBumper);
            if (part == VINILS) count = Count(Look().vinils) + 1;
            if (part == WHEEL) count = Count(pictures.wheelsSprite) - 1;
            if (part == RIM) count = Count(pictures.rimsSprite);
            // Index 0 is the stock part and needs no price. For the others a missing price fails
            // too, since at(0) throws on an empty list.
            for (int index = 1; index < count; ++index) {
                EXPECT_GT(Prices().GetCarPartSetting(car.baseType, part, index).buyInfos.at(0).amount, 0);
            }
        }
    }
}

TEST_F(Customize, StagesCanBeSkippedAndOwnedOnesInstalledForFree) {
    const auto panel = FindInScene<CarCustomizePerformancePanel>();
    EXPECT_EQ(Offered(), "");
    Taps({"Stage3"});
    // Stage 3 is on sale although stages 1 and 2 were not bought; 20000 - 12000 leaves 8000.
    EXPECT_EQ(Offered(), "BuyStage 12000");
    EXPECT_TRUE(SeesText("+33"));
    Taps({"BuyStage"});
    EXPECT_EQ(Money(), 8000);
    EXPECT_TRUE(SeesText("180"));
    // The images count from 0, so [2] belongs to Stage3.
    EXPECT_EQ(panel->engineStageImage[2]->color, panel->stageColor);
    Taps({"Stage2"});
    // Owning stage 3 does not include stage 2, which still has its own price.
    EXPECT_EQ(Offered(), "BuyStage 6000");
    Taps({"Stage1", "Install"});
    // Going back to stage 1 is free.
    EXPECT_EQ(Money(), 8000);
    EXPECT_EQ(panel->engineStageImage[1]->color, Color::White);

    // With its price entry gone, the last stage must offer no button instead of reading past the
    // end of the list.
    panel->carUpgradePrice.engineSetting.pop_back();
    Taps({"Stage5"});
    EXPECT_EQ(Offered(), "");
}

TEST_F(Customize, AStoredStageThatTheCarDoesNotHaveOpensAsStock) {
    for (const int stage : {99, -3}) {
        // The screen is left before the bad value is written, and the car is loaded again so that
        // it is read from storage.
        Taps({"Back"});
        Data::SaveData(CarUpgradeData{.engineIndex = stage}, CarProfileManager::UpgradesKey + Data::CurrentCarID());
        SceneCarLoader::Instance->LoadCurrentCar();
        Settle();
        Taps({"Customize"});
        const auto panel = FindInScene<CarCustomizePerformancePanel>();
        // Both 99 and -3 end up at stage 1, whose image is the first.
        EXPECT_EQ(panel->currentIndex, 1) << stage;
        EXPECT_EQ(panel->engineStageImage[0]->color, panel->stageColor) << stage;
        EXPECT_EQ(panel->engineStageImage[1]->color, Color::White) << stage;
        EXPECT_EQ(Offered(), "") << stage;
    }
}

// The Pipit's own rims lie at the far end of their list.
TEST_F(Customize, AListOpensWithThePartInUseInView) {
    Taps({"Rims"});
    const auto span = [](const std::string& path) {
        const std::array<Vec3, 4> corners = FindObject(path)->Get<ui::RectTransform>()->WorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right, so this pair is the left and
        // right edge.
        return std::pair{corners[0].x, corners[2].x};
    };
    const auto [left, right] = span("RimsTab/Entries/Viewport");
    const auto [first, last] = span("RimsTab/Entries/Viewport/Content/Entry(Clone)");
    // An entry wider than the viewport could never lie fully inside it, which would make the check
    // below meaningless.
    EXPECT_LT(last - first, right - left);
    std::string inUse;
    for (const auto& entry : FindObject("RimsTab/Entries/Viewport/Content")->Children()) {
        if (!entry->Get<SelectedHelper>()->Selected()) continue;
        const std::array<Vec3, 4> corners = entry->Get<ui::RectTransform>()->WorldCorners();
        EXPECT_GE(corners[0].x, left);
        EXPECT_LE(corners[2].x, right);
        inUse = entry->Name();
    }
    // Without this the test would pass when no entry is selected, as the loop would then check
    // nothing.
    EXPECT_FALSE(inUse.empty());
}

TEST_F(Customize, TheGlassLeavesNoEmptyBoxBesideTheCar) {
    Taps({"Color", "PaintGlass"});
    // The object is inactive, so the search has to include inactive ones to find it.
    EXPECT_FALSE(FindObject("ColorTab/Settings", Inactive::Include)->IsActive());
    Taps({"PaintRim"});
    EXPECT_TRUE(CanReach("ColorTab/Settings/Axle/Front"));
}

TEST_F(Customize, LeavingATabAsksOnlyWhileAButtonWaitsAndDropsThePreview) {
    // Hood 1 is previewed but not bought, so moving to Rims asks first; cancelling keeps both the
    // preview and its price.
    Taps({"BodyParts", "Hood", "NextPart", "Rims", "\"CANCEL\""});
    EXPECT_EQ(Look().currentData->hood, 1);
    EXPECT_EQ(Offered(), "Buy 1600");
    Taps({"Rims", "\"CONFIRM\""});
    // Confirming drops the preview and returns to the stock hood.
    EXPECT_EQ(Look().currentData->hood, 0);
    Taps({"\"RIM 2\"", "Back"});
    EXPECT_EQ(*Look().currentData, *Look().savedData);
    EXPECT_EQ(Money(), 20000);
}

TEST_F(Customize, TheStockPartCanBeFittedAgainAndAKitCostsOnlyWhatIsMissing) {
    Taps({"BodyParts", "Hood", "NextPart", "Buy", "PreviousPart"});
    // The stock part is owned from the start and costs nothing to fit again.
    EXPECT_EQ(Offered(), "Use");
    Taps({"Use", "Kit", "NextPart"});
    EXPECT_EQ(Look().savedData->hood, 0);
    // The whole kit costs 14000. The hood bought for 1600 is taken off, even though the stock hood
    // is fitted at the moment: 14000 - 1600 = 12400.
    EXPECT_EQ(Offered(), "Buy 12400");
    Taps({"Buy"});
    EXPECT_EQ(Money(), 20000 - 14000);
    EXPECT_EQ(Look().savedData->skirt, 1);
    EXPECT_TRUE(Look().IsHavePart(SPOILER, 1));
}

TEST_F(Customize, AKitShowsTheCurrencyThatItChargesAndAPartWithoutAPriceOffersNothing) {
    auto& parts = Prices().carPartSettings.front().partSettings;
    parts.front().buyInfos.front().ItemType = "KA COIN";
    // Removes the hood's prices altogether, so the hood chosen below has nothing to charge and
    // shows no button.
    std::erase_if(parts, [](const auto& part) { return part.partType == HOOD; });
    Taps({"BodyParts", "NextPart"});
    EXPECT_EQ(CarCustomizeUI::Instance->buyButton1->Get<CarCustomizeBuyButton>()->itemIcon->sprite,
              Items().FindTemplate("KA COIN")->icon);
    Taps({"Hood", "NextPart"});
    EXPECT_EQ(Offered(), "");
}

TEST_F(Customize, BothAxlesCostDoubleAndBuyingOneLeavesTheOtherAsItWas) {
    Taps({"Wheels", "\"TYRE 3\""});
    // One axle costs 3000, as the purchase for the front below shows: 20000 - 3000 = 17000.
    EXPECT_EQ(Offered(), "Buy 6000");
    Taps({"Front", "Buy"});
    EXPECT_EQ(Money(), 17000);
    EXPECT_EQ(Look().savedData->frontTiresType, 3);
    EXPECT_EQ(Look().savedData->backTiresType, 0);
    Taps({"Both"});
    // Owning the front tyre gives no discount here; both axles still cost the double price.
    EXPECT_EQ(Offered(), "Buy 6000");
    Taps({"Front"});
    Drag("Camber", {-60, 0});
    // Camber on an owned tyre is applied free of charge, and to the front axle alone.
    Taps({"Use"});
    EXPECT_EQ(Look().savedData->backTiresType, 0);
    EXPECT_LT(Look().savedData->frontWheelCamber, 0);
    EXPECT_EQ(Look().savedData->rearWheelCamber, 0);
}

TEST_F(Customize, OneCardFitsBothAxlesAndACaseOnlyVinylLeadsToItsCase) {
    Give("RIM-2", 2);
    Taps({"Rims", "\"RIM 2\""});
    EXPECT_EQ(Offered(), "Card 2, Buy 3000");
    Taps({"Actions/Card"});
    // One card is spent, not one per axle.
    EXPECT_EQ(Amount("RIM-2"), 1);
    EXPECT_TRUE(Look().IsUsed(RIM, 2, WheelSelectType::BOTH));

    Taps({"Vinyl"});
    Drag("\"VINYL 3\"", {-600, 0});
    // The list has to come to rest before the next tap, or the entry would move away under the
    // finger.
    RunFor(2);
    Taps({"\"VINYL 6\""});
    // This vinyl has no price of its own, so the button shows no amount and leads to the store's
    // case instead.
    EXPECT_EQ(Offered(), "Buy");
    Taps({"Buy"});
    EXPECT_EQ(StorePanel::Instance->currentBundle.FirstItemType(), "VINILS CASE");
    Give("pipit-VINILS-6");
    Taps({"Back"});
    // The preview has survived the visit to the store, and the card received meanwhile is now
    // offered.
    EXPECT_EQ(Look().BodyVinils(), 6);
    EXPECT_EQ(Offered(), "Card 1");
}

TEST_F(Customize, WithoutTheMoneyEachTabVisitsTheStoreAndComesBackAsItWas) {
    SpendAll("MONEY");
    const CarCustomizeData saved = *Look().savedData;
    // Notes the offer and the preview, taps a button that cannot be paid for, and expects to find
    // both unchanged on return from the store. The data is copied by value, since a pointer would
    // compare the preview with itself.
    const auto visitStore = [&](const std::string& button) {
        const std::string offered = Offered();
        const CarCustomizeData preview = *Look().currentData;
        Taps({button});
        EXPECT_TRUE(StorePanel::Instance->creditsPanel->Active()) << offered;
        Taps({"AddCoins", "Back"});
        EXPECT_EQ(Offered(), offered);
        EXPECT_EQ(*Look().currentData, preview) << offered;
        EXPECT_EQ(*Look().savedData, saved) << offered;
        // Leaving the screen drops the preview, so the next tab starts from the saved car.
        Taps({"Back", "Customize"});
    };
    Taps({"Brakes", "Stage4"});
    visitStore("BuyStage");
    Taps({"BodyParts", "Spoiler", "NextPart", "NextPart"});
    visitStore("Buy2");
    Taps({"Wheels", "Rear", "\"TYRE 3\""});
    Drag("Offset", {60, 0});
    visitStore("Buy");
    Taps({"Rims", "\"RIM 1\""});
    visitStore("Buy");
    Taps({"Color", "Blue", "Color2", "Red", "Pattern/Next", "Finish/Next"});
    visitStore("BuyColor");
    Taps({"Vinyl", "\"VINYL 1\""});
    visitStore("Buy");
    EXPECT_EQ(Amount("KA COIN"), 10);
}

TEST_F(Customize, TheWayBackFromTheStoreWaitsForTheOwnCar) {
    Taps({"AddMoney", "Cars"});
    // Puts another car on show, and the way back begins before the own car has returned.
    StorePanel::Instance->cars.back()->ButtonClick();
    Shell().BackButtonClick();
    ASSERT_TRUE(RunUntil([] { return Shell().customizePanel->Active(); }, 2));
    // Checked as soon as the screen appears: it must not open while the other car is still there.
    EXPECT_EQ(CarType(), "pipit");
}

TEST_F(Customize, PaintIsBilledByWhatDiffers) {
    Taps({"Color"});
    EXPECT_EQ(Offered(), "");
    Taps({"Red"});
    EXPECT_TRUE(SeesText("FF0000"));
    EXPECT_EQ(Offered(), "BuyColor 1500");
    Taps({"Color2", "White"});
    // The second colour adds 1000 to the first one's 1500, and the pattern below adds another
    // 1500, for 4000.
    EXPECT_EQ(Offered(), "BuyColor 2500");
    Taps({"Color1", "Pattern/Next"});
    EXPECT_EQ(Offered(), "BuyColor 4000");
    // Switching to another target drops the unpaid paint, so nothing is left to bill.
    for (const std::string target : {"PaintGlass", "PaintRim", "PaintCalliper", "PaintTyre", "PaintBody"}) {
        Taps({target});
        EXPECT_EQ(Offered(), "") << target;
        EXPECT_EQ(*Look().currentData, *Look().savedData) << target;
    }
    Taps({"PaintCalliper", "Rear", "Yellow", "BuyColor"});
    // 300 for the rear callipers alone; the front ones keep their colour.
    EXPECT_EQ(Money(), 19700);
    EXPECT_NE(Look().savedData->backCalliperColor, Look().savedData->frontCalliperColor);
    EXPECT_EQ(Offered(), "");
}

TEST_F(Customize, TheBodysFinishDoesNotReachTheRimsOverAVisitToTheStore) {
    const CarCustomizeData saved = *Look().savedData;
    Taps({"Color", "Finish/Next", "Finish/Next"});
    // If the body's finish happened to equal the rims', the checks below could not notice it
    // leaking over.
    ASSERT_NE(Look().currentData->bodyMaterialIndex, saved.frontWheelMaterialIndex);
    // The store is visited with the rims as target, while the finish chosen for the body has just
    // been dropped.
    Taps({"PaintRim", "AddMoney", "Back"});
    ASSERT_EQ(FindInScene<CarCustomizeColorPanel>()->customizeColorType, CustomizeColorType::RIM);
    EXPECT_EQ(Look().currentData->frontWheelMaterialIndex, saved.frontWheelMaterialIndex);
    EXPECT_EQ(Look().currentData->rearWheelMaterialIndex, saved.rearWheelMaterialIndex);
}

TEST_F(Customize, OnABlackCarASwatchOrTheHueGivesItsPureColour) {
    const auto panel = FindInScene<CarCustomizeColorPanel>();
    // Black has neither saturation nor brightness, so taking just the hue from a swatch would
    // leave the car black.
    Taps({"Color", "Black", "Blue"});
    EXPECT_EQ(Look().BodyColor().HexRgb(), "0055FF");
    Taps({"Black"});
    // Hue 0.5 is 180 degrees, which at full saturation and brightness is 00FFFF.
    panel->hSlider->SetValue(0.5f);
    EXPECT_EQ(Look().BodyColor().HexRgb(), "00FFFF");
}

}  // namespace
}  // namespace test::menu
