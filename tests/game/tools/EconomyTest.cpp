
/*
 * Bakes part, upgrade, item and store prices from one economy table and checks the results, first
 * on settings built in memory and then on a copy of the data files. The file tests share a fixture
 * that edits the economy file, runs the baking and compares the joined text of the three target
 * files with their text before. Edits therefore come before the launch that is to see them.
 */
#include "Journey.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "game/classic/menu/MenuFixture.h"
#include "game/classic/menu/store/StoreBundles.h"
#include "game/tools/EconomySetting.h"
#include "game/tools/PriceBaking.h"

using namespace engine;
using enum CustomizePartType;
using Category = InventoryItem::ItemCatagory;

namespace test::menu {
namespace {

TEST(Economy, BakesEveryKindOfPrice) {
    CarCustomizeSetting parts;
    parts.carPartSettings = {{"coupe", {{HOOD, 1, {{}, {"KA COIN", 9}}}, {HOOD, 5, {{}}}, {RIM, 1, {{}}}}}};
    parts.carUpgradeSettingWithCars = {{.carType = "other"}};
    InventorySetting items;
    items.itemTemplates = {{.itemType = "coupe"},
                           {.itemType = "coupe-HOOD-2", .itemCatagory = Category::CarItem},
                           {.itemType = "RIM-1", .itemCatagory = Category::Rims},
                           {.itemType = "van-HOOD-1", .itemCatagory = Category::CarItem}};
    StoreBundles store;
    store.cars = {{.StoreItem = {{"coupe", 1}}}};

    EconomySetting economy;
    economy.carCustomizeSetting = &parts;
    economy.inventorySetting = &items;
    economy.storeBundleSettings = &store;
    economy.partEconomy = {{HOOD, "", {{"MONEY", 101}, {"MONEY", 300}}}, {RIM, "", {{"KA COIN", 10}, {"KA COIN", 50}}}};
    economy.partEconomyPerformance = {{{}, "Engine", {{"MONEY", 1000}, {"MONEY", 2500}}},
                                      {{}, "Nitro", {{"MONEY", 1}}}};
    economy.carEconomy = {{"coupe", 0.4f, 1.5f, {.Data = {{"MONEY", 250000}}}}};
    economy.Setup();
    // A second pass must change nothing. If it scaled its own results, the 151 below would become
    // 226, and the entry added for the coupe could appear twice.
    economy.Setup();

    ASSERT_EQ(parts.carUpgradeSettingWithCars.size(), 2u);
    EXPECT_EQ(ToJson(parts.carUpgradeSettingWithCars[1].engineSetting),
              R"([{"index":0,"itemType":"MONEY","amount":1500},{"index":1,"itemType":"MONEY","amount":3750}])");
    const auto price = [&](CustomizePartType part, int index) {
        return parts.GetCarPartSetting("coupe", part, index).buyInfos;
    };
    // The coupe multiplies MONEY by 1.5 and the fraction is dropped: 101 * 1.5 = 151.5 gives 151.
    // The second price, 9 KA COIN, was there before and stays.
    EXPECT_EQ(price(HOOD, 1)[0].amount, 151);
    EXPECT_EQ(price(HOOD, 1)[1].amount, 9);
    // HOOD has two prices listed, so index 5 falls back to the last one: 300 * 1.5 = 450.
    EXPECT_EQ(price(HOOD, 5)[0].amount, 450);
    EXPECT_EQ(price(RIM, 1)[0].amount, 10);
    std::vector<std::string> sales;
    sales.reserve(items.itemTemplates.size());
    for (const InventoryItem& item : items.itemTemplates)
        sales.push_back(std::to_string(item.sellPrice.amount) + item.sellPrice.Type);
    // The coupe sells for 0.4 of its price, 250000 * 0.4 = 100000. The economy has no entry for
    // the van, so its part keeps amount 0 and an empty type.
    EXPECT_EQ(sales, (std::vector<std::string>{"100000MONEY", "40MONEY", "20MONEY", "0"}));
    EXPECT_EQ(store.cars[0].buyPrice.amount, 250000);
    EXPECT_EQ(ToJson(store.cars[0].buyPrice1), R"({"Type":"KA COIN","amount":2500})");
}

// Works on a copy of the data files. Assets are loaded once in a process, so each step has a launch of its own.
class PriceFiles : public testing::Test {
protected:
    void SetUp() override { UseCopyOfDataTables(); }

    static std::string Path(const std::string& name) { return Files::assetFolder + "/data/classic/" + name + ".json"; }

    static std::string Targets() {
        return *Files::Read(Path("CarCustomizeSetting")) + *Files::Read(Path("InventorySetting")) +
               *Files::Read(Path("StoreBundles"));
    }

    static void Edit(std::string_view part, std::string_view with) {
        const std::string text = *Files::Read(Path("EconomySetting"));
        // Without this check a text that is no longer in the file would leave the economy
        // unedited. A failed assertion leaves just this function; the calling test still goes on.
        ASSERT_TRUE(Contains(text, part));
        Files::Write(Path("EconomySetting"), Replace(text, part, with));
    }
};

TEST_F(PriceFiles, TheShippedPricesAreTheBakedOnes) {
    const std::string before = Targets();
    EXPECT_TRUE(BakePrices().empty());
    EXPECT_TRUE(Targets() == before);
}

TEST_F(PriceFiles, AChangeReachesTheStoreAndUndoingItRestoresEveryByte) {
    const std::string before = Targets(), economy = *Files::Read(Path("EconomySetting"));
    Edit("\"BuyMultipler\": 1,", "\"BuyMultipler\": 1.5,");
    Edit("36000", "37000");
    Launch([] { EXPECT_EQ(BakePrices().size(), 3u); });
    Launch(AtMenu, [] {
        Taps({"Customize", "Stage2"});
        EXPECT_TRUE(SeesText("9000"));
        Taps({"Back", "Store"});
        EXPECT_TRUE(SeesText("37000"));
    });
    // The old economy must bake to the old bytes, which holds only if prices come from the economy
    // and not from earlier results.
    Files::Write(Path("EconomySetting"), economy);
    Launch([] { BakePrices(); });
    EXPECT_TRUE(Targets() == before);
}

TEST_F(PriceFiles, AMisspeltFieldOrAFailedWriteLeavesEveryFileAsItWas) {
    const std::string before = Targets();
    Edit("36000", "37000");
    Launch([] {
        // Fails the write of one target, so nothing the baking did to the other two may remain.
        // The price edit above gives it a change to write.
        Files::shouldFail = [](Files::Step step, const std::string& path) {
            return step == Files::Step::Write && Contains(path, "StoreBundles");
        };
        EXPECT_THROW(BakePrices(), std::runtime_error);
    });
    Edit("BuyMultipler", "BuyMultiplier");
    AllowError("BuyMultiplier");
    EXPECT_THROW(BakePrices(), std::runtime_error);
    EXPECT_TRUE(Targets() == before);
}

}  // namespace
}  // namespace test::menu
