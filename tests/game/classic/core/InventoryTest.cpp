/*
 * Checks the player's inventory, and the small records beside it, against what ends up in Prefs.
 * The fixture supplies a small item list and car catalogue, and Open starts a scene whose
 * InventoryManager loads the stored text or the defaults. Tests then change stacks, reopen the
 * scene or write the stored text by hand, and look at both the live items and the saved JSON. The
 * last two tests need no scene: they cover stored times and the lookup of customization records.
 */
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Text.h"
#include "engine/storage/Scenes.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/inventory/InventorySetting.h"
#include "game/classic/core/records/CarCustomizeSetting.h"
#include "game/classic/core/records/CarCustomizeUISetting.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/records/TimeApi.h"
#include "game/vehicle/records/AllCarData.h"
#include "support/Harness.h"

using namespace engine;
using Category = InventoryItem::ItemCatagory;

namespace {

struct InventoryTest : testing::Test {
    InventoryTest() {
        const auto stacking = [](std::string type, int stack) {
            return InventoryItem{
                .itemType = type, .itemCatagory = Category::Comsumable, .isStackable = true, .maxStackSize = stack};
        };
        // The stack limits differ on purpose: money fits in one stack, while keys split after ten.
        setting.itemTemplates = {stacking("MONEY", INT32_MAX),
                                 stacking("KA COIN", 999),
                                 stacking("KEY BASIC", 10),
                                 {.itemType = "pipit", .sellPrice = {"MONEY", 500}}};
        // The pipit is second in the catalogue, so a correct carIndex is 1 and cannot be mistaken
        // for a default 0.
        catalogue.cars = {{.type = "other"}, {.type = "pipit"}};
    }

    // Calling this again replaces the scene and its manager, so references from an earlier call
    // must not be used afterwards.
    InventoryManager& Open() {
        Scenes::Open([this](Scene& scene) {
            auto& manager = scene.Add("Inventory").Add<InventoryManager>();
            manager.InventorySetting = &setting;
            manager.allCarData = &catalogue;
        });
        return *InventoryManager::Instance;
    }

    static std::vector<int> Stacks(std::string_view type) {
        std::vector<int> amounts;
        for (const auto& [item, amount] : InventoryManager::Instance->inventory.items) {
            if (item.itemType == type) amounts.push_back(amount);
        }
        return amounts;
    }

    // Both assets are created before the constructor's body runs, which fills them in.
    InventorySetting& setting = Assets::Create<InventorySetting>("items");
    AllCarData& catalogue = Assets::Create<AllCarData>("cars");
};

}  // namespace

TEST_F(InventoryTest, StartsWithTheDefaultAndSurvivesFocusLossSceneChangesAndQuit) {
    Open();
    // Opening alone writes nothing; losing focus is what saves the defaults.
    EXPECT_FALSE(Prefs::Has("Inventory"));
    App::SetFocus(false);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("Inventory"), R"({"itemsData":[{"type":"pipit","ID":"Default","amount":1},)"
                                             R"({"type":"MONEY","ID":"Default","amount":20000},)"
                                             R"({"type":"KA COIN","ID":"Default","amount":10}]})");
    // One coin is added before a scene change and two before the shutdown: 20000 + 1 + 2 = 20003
    // shows that neither way out loses the latest change.
    InventoryManager::Instance->AddItem("MONEY", 1, false);
    Open().AddItem("MONEY", 2, false);
    App::Shutdown();
    Prefs::Reload();
    EXPECT_EQ(Open().GetAmount("MONEY"), 20003);
}

TEST_F(InventoryTest, TopsUpStacksFromTheFrontAndRemovesFromTheBack) {
    InventoryManager& inventory = Open();
    inventory.AddItem("KEY BASIC", 7, false);
    // With 7 held, 3 of the 26 fill the first stack and the other 23 become 10, 10 and 3. The
    // negative amount and the unknown type are ignored.
    inventory.AddItem("KEY BASIC", 26, false);
    inventory.AddItem("KEY BASIC", -4, false);
    inventory.AddItem("unknown", 1, false);
    EXPECT_EQ(Stacks("KEY BASIC"), (std::vector{10, 10, 10, 3}));
    // Taken from the back: 3, then 10, then 2 of the second stack, which leaves 10 and 8.
    inventory.RemoveItem("KEY BASIC", 15);
    EXPECT_EQ(Stacks("KEY BASIC"), (std::vector{10, 8}));
    // Asking for more than the 18 left removes them all without failing, and the three default
    // items remain.
    inventory.RemoveItem("KEY BASIC", 99);
    EXPECT_EQ(inventory.inventory.items.size(), 3u);
    inventory.AddItem("MONEY", INT32_MAX, false);
    // 20000 plus INT32_MAX would overflow an int, so the total stops at the maximum.
    EXPECT_EQ(inventory.GetAmount("MONEY"), INT32_MAX);
}

TEST_F(InventoryTest, SellingTheCurrentCarRemovesThatVeryCarAndThenLoadsAnother) {
    InventoryManager& inventory = Open();
    inventory.AddItem("pipit", 1, false);
    // Both cars have the same type, so the ID alone can tell which one was sold.
    const std::string second = inventory.GetCarList().at(1).carID;
    std::string loaded;
    InventoryManager::OnCurrentCarSold.Subscribe(&inventory, [&](const std::string& id) {
        // The sold car must already be gone when listeners run, or they could pick it again as the
        // next car.
        EXPECT_EQ(inventory.GetCarList().size(), 1u);
        loaded = id;
    });
    inventory.SellItem(0);
    EXPECT_EQ(loaded, second);
    EXPECT_EQ(inventory.GetCarList().at(0).carIndex, 1);
    EXPECT_EQ(inventory.GetAmount("MONEY"), 20500);
}

TEST_F(InventoryTest, WhatCannotBeReadIsKept) {
    const std::string unknown = R"({"itemsData":[{"type":"retired","ID":"7","amount":2}]})";
    Prefs::SetString("Inventory", unknown);
    Open().SaveInventoryToData();
    // An item with no template is written back unchanged, and no default items are mixed in with
    // it.
    EXPECT_EQ(Prefs::GetString("Inventory"), unknown);

    Prefs::SetString("Inventory", "{\"itemsDa");
    InventoryManager::Instance->LoadInventoryData();
    EXPECT_EQ(InventoryManager::Instance->GetAmount("MONEY"), 20000);
    // Text that cannot be parsed gives the default inventory, but a copy is kept under another key
    // before a later save can replace it.
    EXPECT_EQ(Prefs::GetString("Inventory.1.unreadable"), "{\"itemsDa");
}

TEST(TimeApi, StoresTheMomentExactlyWhateverTheZone) {
    // The extra TimeSpan{1} would be lost by a format that rounds, so the exact comparison below
    // means something.
    const DateTime saved = TimeApi::GetTimeNow() + TimeSpan{1};
    TimeApi::SaveTime("then", saved);
    EXPECT_EQ(Prefs::GetString("then"), "-8584292404854775807");
    EXPECT_EQ(TimeApi::LoadTime("then"), saved);
    Clock::Set("2026-03-01T14:00:00+00:00");
    EXPECT_NEAR(TimeApi::GetElapsedTimeFromSave("then").TotalSeconds(), 2 * 3600, 0.001);
    Prefs::SetString("then", "soon");
    // Text that is not a time loads as the present moment.
    EXPECT_EQ(TimeApi::LoadTime("then"), TimeApi::GetTimeNow());
}

TEST(CustomizeSettings, DuplicatesAndVinylNumbers) {
    CarCustomizeSetting prices;
    prices.carUpgradeSettingWithCars = {{"a", {{1}}}, {"a", {{2}}}};
    prices.AddOrUpdateCarUpgradeSetting({"a", {{3}}});
    // With two entries for "a", lookup answers from the later one while an update changes the
    // earlier one, so the result is still 2.
    EXPECT_EQ(prices.GetCarUpgradeSetting("a").engineSetting.at(0).index, 2);
    EXPECT_EQ(prices.carUpgradeSettingWithCars[0].engineSetting.at(0).index, 3);

    CarCustomizeUISetting pictures;
    for (const char* name : {"a-old-3", "a-new-3", "a-new-4"})
        pictures.AddVinils(name, std::make_shared<Sprite>(Sprite{name}));
    const std::vector<SpritePtr> vinyls = pictures.GetCarUIData("a").vinisls;
    // Pictures are matched by the number at the end of their name: "a-new-3" replaces "a-old-3",
    // and "a-new-4" is added as the second.
    ASSERT_EQ(vinyls.size(), 2u);
    EXPECT_EQ(vinyls[0]->name, "a-new-3");
}
