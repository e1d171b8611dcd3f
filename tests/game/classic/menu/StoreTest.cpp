/*
 * Checks the store from its data to its payments: bundles and prices, previews of cars and items,
 * advertisements and the opening of cases. Purchases go through taps or straight through
 * BuyButton1, and their effect is read from the inventory, the open tab and the spawned car. A
 * case takes its key at once but pays its prize later, so the last tests follow that debt through
 * waiting, skipping and leaving the scene. Tests that need other store data or start options use
 * plain TEST and start the game themselves where they need it.
 */
#include <algorithm>

#include "engine/core/App.h"
#include "engine/storage/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/classic/core/widgets/SelectedHelper.h"
#include "game/classic/menu/MenuFixture.h"
#include "game/classic/menu/PartCard.h"
#include "game/classic/menu/store/CaseOpenManager.h"
#include "game/classic/menu/store/ShowManager.h"
#include "game/classic/menu/store/StorePanel.h"
#include "game/missions/progress/MissionManager.h"

using namespace engine;

namespace test::menu {
namespace {

using Store = MenuTest;

// Finds the selected tab and returns its distance from the first, so the result is a position
// counted from 0.
int OpenTab() {
    const auto& tabs = StorePanel::Instance->SelectedHelper;
    return static_cast<int>(FindIf(tabs, [](const auto& tab) { return tab->Selected(); }) - tabs.data());
}

TEST(StoreData, NamesOnlyKnownItemsAndEveryCaseAddsUpToAHundred) {
    const auto& store = Assets::Require<StoreBundles>(StoreBundles::Path);
    for (const auto* list : {&store.cars, &store.cases, &store.forYou, &store.special}) {
        EXPECT_FALSE(list->empty());
        for (const auto& bundle : *list) {
            EXPECT_FALSE(bundle.StoreItem.empty()) << bundle.name;
            for (const auto& item : bundle.StoreItem) EXPECT_TRUE(Items().FindTemplate(item.itemType)) << item.itemType;
            EXPECT_GT(bundle.buyPrice.amount, 0) << bundle.name;
            for (const auto& price : {bundle.buyPrice, bundle.buyPrice1, bundle.buyPrice2}) {
                // An amount of 0 marks a price that is not offered, and its type is then not
                // looked up. The first price has to be above 0 for each bundle.
                EXPECT_TRUE(price.amount == 0 || Items().FindTemplate(price.Type)) << bundle.name;
            }
        }
    }
    for (const auto& bundle : store.cases) {
        int total = 0;
        for (const auto& drop : Items().GetCaseBundle(bundle.FirstItemType()).caseItems) {
            total += drop.possibility;
            EXPECT_TRUE(Items().FindTemplate(drop.itemsType)) << drop.itemsType;
        }
        // The possibilities are read as percentages, so a case edited by hand has to be balanced
        // to 100 again.
        EXPECT_EQ(total, 100) << bundle.name;
    }
}

TEST_F(Store, APriceThatCannotBePaidTakesNothingAndOpensTheTabOfItsCurrency) {
    constexpr int Containers = 3, Coins = 4, Cash = 5, Keys = 6;
    Taps({"Store", "\"Brisko Zing\"", "Buy"});
    EXPECT_EQ(OpenTab(), Cash);
    Taps({"Cars", "Buy2"});
    EXPECT_EQ(OpenTab(), Coins);
    Taps({"Cases", "Buy"});
    EXPECT_EQ(OpenTab(), Keys);
    // Puts a price in a currency that the player has none of on the chosen bundle, to reach the
    // one tab that the taps above did not.
    StorePanel::Instance->currentBundle.buyPrice = {item_types::Werehouse, 1};
    StorePanel::Instance->BuyButton1();
    EXPECT_EQ(OpenTab(), Containers);
    Settle();
    Taps({"Back"});
    // Three kinds of item and the starting sums show that none of the four attempts took anything.
    // A single Back gets home, as the changes of tab are not steps of their own.
    EXPECT_EQ(InventoryManager::Instance->inventory.items.size(), 3u);
    EXPECT_EQ(Money(), 20000);
    EXPECT_EQ(Amount("KA COIN"), 10);
    EXPECT_TRUE(CanReach("Play"));
    EXPECT_EQ(SceneCarLoader::Instance->currentLoadType, CarLoadType::GARAGE);
}

TEST_F(Store, ABundleGivesAllThatItHoldsAndAnAdvertisementPaysWhenWatched) {
    Taps({"Store", "ForYou", "Buy", "Collect"});
    // The bundle leaves 11000 of the 20000 MONEY. The 1000 from the advertisement must not be
    // there right after the tap, but once it has been watched.
    EXPECT_EQ(Money(), 11000);
    for (const char* type : {"pipit-VINILS-2", "pipit-SPOILER-2", "pipit-HOOD-2", "KEY BASIC"})
        EXPECT_EQ(Amount(type), 1);
    Taps({"Money", "Pocket Money", "Buy"});
    EXPECT_EQ(Money(), 11000);
    EXPECT_TRUE(RunUntil([] { return Money() == 12000; }, 10));
}

TEST(StoreWithoutAdvertisements, KeepsItsAdvertisementPricesLiveAndPaysNothingForThem) {
    StartGame({.ads = "refused", .scene = "Menu"});
    Settle();
    Taps({"Store", "Money", "Pocket Money"});
    // Refused advertisements leave the button usable; a tap on it simply brings no money.
    EXPECT_TRUE(FindObject("Prices/Buy")->Get<ui::Button>()->interactable);
    const int before = Money();
    Taps({"Buy"});
    RunFor(2);
    EXPECT_EQ(Money(), before);
    Taps({"Cases"});
    EXPECT_TRUE(FindObject("Prices/Buy3")->Get<ui::Button>()->interactable);
}

TEST_F(Store, TheTierFilterHidesOtherCarsUntilTheTabChanges) {
    Taps({"Store", "TierS"});
    EXPECT_TRUE(CanReach("\"Aurelo Vespera\""));
    EXPECT_FALSE(SeesText("Brisko Zing"));
    // Goes to another tab and back, because it is the change of tab that drops the filter.
    Taps({"Specials", "Cars"});
    EXPECT_TRUE(SeesText("Brisko Zing"));
}

TEST_F(Store, LeavingWhileAPreviewLoadsStillBringsBackTheOwnCar) {
    Taps({"Store"});
    // The click starts loading another car, and Back follows before it can settle. The late
    // preview must not take the place of the own car.
    StorePanel::Instance->cars.back()->ButtonClick();
    Shell().BackButtonClick();
    Settle();
    EXPECT_EQ(CarType(), "pipit");
    EXPECT_EQ(SceneCarLoader::Instance->currentLoadType, CarLoadType::GARAGE);
}

TEST_F(Store, APreviewThatArrivesLateDoesNotStandOnWhatReplacedIt) {
    Taps({"AddMoney", "\"Pocket Money\""});
    EXPECT_TRUE(ShowManager::Instance->coin2->IsActiveSelf());
    EXPECT_FALSE(SceneCarLoader::Instance->spawnedCar);
    Taps({"Back"});
    // The own car came back with the step before. Now a container takes its place, and no car may
    // stand on it once all loads are through.
    Shell().GotoStoreWerehouse();
    Settle();
    EXPECT_FALSE(SceneCarLoader::Instance->spawnedCar);
    Taps({"Back"});
    EXPECT_EQ(CarType(), "pipit");
}

TEST(StoreWithGaps, EmptyListsAndBundlesSellNothing) {
    auto& store = Assets::Require<StoreBundles>(StoreBundles::Path);
    // Changed before the game starts, so that the menu is built from these lists: no cars at all,
    // and a bundle that has a price but holds nothing.
    store.cars.clear();
    store.forYou = {{.name = "Air", .buyPrice = {"MONEY", 5}}};
    StartGame(AtMenu);
    Taps({"Store"});
    EXPECT_FALSE(CanReach("Buy"));
    Taps({"ForYou"});
    StorePanel::Instance->BuyButton1();
    EXPECT_EQ(Money(), 20000);
}

TEST_F(Store, TheShowcasePicksThePileByTheAmountAndFitsPartsToACar) {
    ShowManager& show = *ShowManager::Instance;
    // The amounts lie on both sides of the steps, which belong to the larger pile: 499 MONEY shows
    // Money1 and 500 shows Money2. A key shows no pile.
    const std::tuple<std::string, int, std::string> piles[]{
        {"MONEY", 499, "Money1"},    {"MONEY", 500, "Money2"}, {"MONEY", 199999, "Money3"}, {"MONEY", 200000, "Money4"},
        {"MONEY", 500000, "Money5"}, {"KA COIN", 4, "Coins1"}, {"KA COIN", 5, "Coins2"},    {"KA COIN", 499, "Coins4"},
        {"KA COIN", 500, "Coins5"},  {"KEY EPIC", 1, ""}};
    for (const auto& [type, amount, pile] : piles) {
        show.ShowItem(Items().GetItemWithType(type), amount);
        std::string visible;
        // Joins the names of all visible piles, so two piles shown together would fail as well as
        // a wrong one.
        for (const auto& child : show.coin1->Parent()->Children()) visible += child->IsActive() ? child->Name() : "";
        EXPECT_EQ(visible, pile) << amount;
        EXPECT_FALSE(SceneCarLoader::Instance->spawnedCar);
    }
    show.ShowItem(Items().GetItemWithType("RIM-2"), 1);
    Settle();
    // RIM-2 is shown as index 1 on both axles, while WHEEL-2 below is shown as 2.
    EXPECT_EQ(Look().currentData->frontRimIndex, 1);
    EXPECT_EQ(Look().currentData->backRimIndex, 1);
    show.ShowItem(Items().GetItemWithType("WHEEL-2"), 1);
    Settle();
    EXPECT_EQ(Look().currentData->backTiresType, 2);
    show.ShowItem(Items().GetItemWithType("zing-VINILS-6"), 1);
    Settle();
    EXPECT_EQ(CarType(), "zing");
    EXPECT_EQ(Look().BodyVinils(), 6);
}

TEST(CaseDraw, FollowsTheWeights) {
    // The amounts 0 to 3 serve as indexes into the counters. With 20000 draws, a weight of 70
    // gives about 14000 and one of 5 about 1000; the margins are nearly four standard deviations
    // wide, and a weight of 0 may not be drawn at all.
    const CaseBundle bundle{.caseItems = {{"a", 0, 70}, {"never", 1, 0}, {"b", 2, 25}, {"c", 3, 5}}};
    std::array<int, 4> drawn{};
    for (int i = 0; i < 20000; ++i) ++drawn[DrawCaseItem(bundle).amount];
    EXPECT_NEAR(drawn[0], 14000, 250);
    EXPECT_EQ(drawn[1], 0);
    EXPECT_NEAR(drawn[3], 1000, 120);
}

// The first case always holds one legendary key, and the player has two keys for it.
class Cases : public MenuTest {
protected:
    void SetUp() override {
        // The case is changed before the scene starts, while the keys are given after it, when
        // there is an inventory to put them in.
        Items().caseBundles.front().caseItems = {{Prize, 1, 100}};
        MenuTest::SetUp();
        Give("KEY BASIC", 2);
        Taps({"Store", "Cases"});
    }

    static inline const std::string Prize = "KEY LEGENDARY";
};

TEST_F(Cases, PaysWhenTheStripStopsAndSellsNoOtherUntilThen) {
    float keysSpent = 0;
    MissionManager::OnMissionChange.Subscribe(&Shell(), [&](const std::string& type, float amount, bool) {
        // Events that come once the prize has arrived are left out, as the prize is a key too and
        // would blur the count of keys spent.
        if (type == "GetKey" && Amount(Prize) == 0) keysSpent += amount;
    });
    Tap("Buy");
    for (int second = 0; second < 7; ++second) {
        RunFor(1);
        // Tries to buy again in each second of the spin. The player has a second key, so a sale
        // that went through would show as 0 keys left instead of 1.
        StorePanel::Instance->BuyButton1();
    }
    EXPECT_EQ(Amount("KEY BASIC"), 1);
    EXPECT_EQ(keysSpent, 1);
    EXPECT_EQ(Amount(Prize), 0);
    RunFor(2);
    CaseOpenAnimasion& strip = *CaseOpenManager::Instance->animasion;
    // Child 49, the fiftieth card, has to stop in the middle of the screen.
    EXPECT_NEAR(ui::RectTransform::Of(strip.content->object().Child(49)).WorldCenter().x, 640, 1);
    strip.ConfirmButton();
    RunFor(2);
    EXPECT_EQ(Amount(Prize), 1);
}

// The widest gap between the cards across the screen, counting the screen's edges as cards.
float WidestGapAcrossTheScreen(const CaseOpenAnimasion& strip) {
    std::vector<Vec2> spans;
    for (const auto* cards : {&strip.spawnedItems, &strip.tailItems}) {
        for (const auto& card : *cards) {
            if (!card->object().IsActive()) continue;
            const auto corners = ui::RectTransform::Of(card->object()).WorldCorners();
            // Each span keeps its left edge in x and its right edge in y; taking the smaller and
            // the larger corner holds for a mirrored card too.
            spans.emplace_back(std::min(corners[0].x, corners[2].x), std::max(corners[0].x, corners[2].x));
        }
    }
    std::ranges::sort(spans, {}, &Vec2::x);
    // Sweeps from left to right and remembers how far the cards reach. On a screen 200 wide, spans
    // of 0 to 100 and 112 to 200 give a widest gap of 12; with no card on the screen the result is
    // its full width.
    float reached = 0, widest = 0;
    for (const Vec2 span : spans) {
        if (span.y < 0 || span.x > Screen::Size().x) continue;
        widest = std::max(widest, span.x - reached);
        reached = std::max(reached, span.y);
    }
    return std::max(widest, Screen::Size().x - reached);
}

TEST_F(Cases, TheStripRunsFromEdgeToEdgeOfTheScreenForTheWholeSpin) {
    constexpr float CardGap = 12;
    Tap("Buy");
    RunFor(2.5f);
    // Looks six times, from 2.5 to 7 seconds after the purchase, and allows one pixel above the
    // normal gap for rounding.
    for (int look = 0; look < 6; ++look) {
        EXPECT_LE(WidestGapAcrossTheScreen(*CaseOpenManager::Instance->animasion), CardGap + 1) << "look " << look;
        RunFor(0.9f);
    }
}

TEST_F(Cases, SkippingPaysASecondLaterAndOnlyOnce) {
    Tap("Buy");
    RunFor(3.5f);
    Tap("Skip");
    StorePanel::Instance->BuyButton1();
    EXPECT_EQ(Amount(Prize), 0);
    RunFor(1.1f);
    EXPECT_EQ(Amount(Prize), 1);
    // Runs well past the time at which the strip would have stopped by itself, where a second
    // payment would show.
    RunFor(8);
    EXPECT_EQ(Amount(Prize), 1);
    EXPECT_EQ(Amount("KEY BASIC"), 1);
}

TEST_F(Cases, APrizeStillOwedSurvivesLeavingTheScene) {
    int prizes = 0;
    // Leaves once just after the purchase and once in the middle of the spin. The two keys cover
    // exactly these two cases, and the prizes add up to 1 and then 2.
    for (const float seconds : {0.5f, 4.0f}) {
        Tap("Buy");
        RunFor(seconds);
        Scenes::Open("Menu");
        Settle();
        EXPECT_EQ(Amount(Prize), ++prizes);
        Taps({"Store", "Cases"});
    }
}

TEST_F(Cases, OneWithNothingInItIsNotSold) {
    // With its one item at 0 nothing can be drawn, and after the clear there is no case to look
    // up. Neither may cost a key.
    Items().caseBundles.front().caseItems.front().possibility = 0;
    Taps({"Buy"});
    Items().caseBundles.clear();
    Taps({"Buy"});
    EXPECT_EQ(Amount("KEY BASIC"), 2);
}

}  // namespace
}  // namespace test::menu
