/*
 * Drives the inventory screen of the running menu through taps and checks its filters, the use,
 * display and sale of items, and the marks on new ones. Each test starts the menu anew with a
 * player who holds the car pipit, 20000 MONEY and 10 KA COIN, and adds what it needs with Give.
 * Outcomes are read from the visible texts, the panel's tiles and the data of the spawned car.
 * Tiles stand in the order of the inventory, so several tests pick an item by its index.
 */
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/menu/MenuFixture.h"
#include "game/classic/menu/inventory/InventoryPanel.h"
#include "game/classic/menu/inventory/InventoryUIItem.h"
#include "game/classic/menu/store/StorePanel.h"
#include "packages/localization/Localization.h"

using namespace engine;

namespace test::menu {
namespace {

using InventoryScreen = MenuTest;
using Category = InventoryItem::ItemCatagory;
using Types = std::vector<std::string>;

Types Shown() {
    Types types;
    for (const auto& entry : FindInScene<InventoryPanel>()->inventoryButton) {
        // The panel keeps tiles that are switched off in its list, so they have to be skipped to
        // get what the player sees.
        if (entry->object().IsActiveSelf()) types.push_back(entry->item.item.itemType);
    }
    return types;
}

// Makes up an item of that type, and uses it from the inventory panel.
void UseNewCard(const std::string& type, Category category) {
    // A type that already has a template keeps it, and the category passed in then has no effect.
    if (!Items().FindTemplate(type)) {
        Items().itemTemplates.push_back(
            {.itemName = type, .itemType = type, .itemCatagory = category, .isStackable = true, .maxStackSize = 9});
    }
    Give(type);
    const auto& entries = FindInScene<InventoryPanel>()->inventoryButton;
    // The index of the last inventory item picks the tile, so the type has to be one that the
    // player does not hold yet.
    entries.at(InventoryManager::Instance->inventory.items.size() - 1)->Use();
    Settle();
}

// Choosing Cars drops the rarity filter, which is why pipit comes back, while TierA chosen after
// it narrows the cars further. The seven entries at the end are the three starting ones plus
// squall, RIM-5, KEY BASIC and vespera.
TEST_F(InventoryScreen, FiltersByCategoryAndRarityAndOpensUnfiltered) {
    for (const char* type : {"squall", "RIM-5", "KEY BASIC"}) Give(type);
    Taps({"Inventory", "TierA"});
    EXPECT_EQ(Shown(), (Types{"squall", "RIM-5"}));
    Taps({"Cars"});
    EXPECT_EQ(Shown(), (Types{"pipit", "squall"}));
    Taps({"TierA"});
    Give("vespera");
    EXPECT_EQ(Shown(), Types{"squall"});
    Taps({"Back", "Inventory"});
    EXPECT_EQ(Shown().size(), 7u);
}

TEST_F(InventoryScreen, AFilterThatLeavesNothingSaysSo) {
    Taps({"Inventory"});
    EXPECT_FALSE(SeesText("Nothing here yet"));
    Taps({"Parts"});
    EXPECT_TRUE(SeesText("Nothing here yet"));
    EXPECT_EQ(OverflowingTexts(), std::vector<std::string>{});
    // The message also has to go when a matching item arrives under the open filter, without
    // another tap.
    Give("pipit-HOOD-2");
    Settle();
    EXPECT_FALSE(SeesText("Nothing here yet"));
}

TEST_F(InventoryScreen, ACardIsUsedUpOnlyTheFirstTime) {
    Give("pipit-HOOD-2", 2);
    Taps({"Inventory", "\"Pipit Hood\"", "Use"});
    EXPECT_TRUE(SeesText("Item successfully applied to your car!"));
    EXPECT_EQ(Look().savedData->hood, 2);
    // One of the two cards is spent by now. The second use finds hood 2 already fitted and must
    // leave the last card alone.
    Taps({"\"OK\"", "\"Pipit Hood\"", "Use"});
    EXPECT_TRUE(SeesText("This item is already applied to your car!"));
    EXPECT_EQ(Amount("pipit-HOOD-2"), 1);
}

TEST_F(InventoryScreen, CardsFitTheIndexThatTheyName) {
    UseNewCard("RIM-3", Category::Rims);
    EXPECT_EQ(Look().savedData->backRimIndex, 3);
    EXPECT_TRUE(Look().IsHavePart(CustomizePartType::RIM, 3, WheelSelectType::BOTH));
    // The number in a name is not stored alike for all kinds: TYRE_3 ends up as 2, while RIM-3
    // above ends up as 3.
    UseNewCard("TYRE_3", Category::Wheels);
    EXPECT_EQ(Look().savedData->frontTiresType, 2);
    UseNewCard("pipit-RIMS-1", Category::CarItem);
    EXPECT_EQ(Look().savedData->frontRimIndex, 1);
    UseNewCard("pipit-FULL_BODY-2", Category::CarItem);
    EXPECT_EQ(Look().savedData->spoiler, 2);
    EXPECT_TRUE(Look().IsHavePart(CustomizePartType::SKIRT, 2));
}

TEST_F(InventoryScreen, ACardThatNamesNoPartOfTheCarChangesNothing) {
    // This is a copy, as a reference would follow the changes it is meant to reveal. It is taken
    // once, so a change left by one card would fail the cards after it too.
    const CarCustomizeData before = *Look().savedData;
    const std::pair<std::string, Category> cards[]{{"pipit-HOOD-9", Category::CarItem},
                                                   {"pipit-HOOD-x", Category::CarItem},
                                                   {"pipit-ROOF-1", Category::CarItem},
                                                   {"pipit-HOOD", Category::CarItem},
                                                   {"RIM", Category::Rims},
                                                   {"RIM-99", Category::Rims},
                                                   {"WHEEL_0", Category::Wheels}};
    for (const auto& [type, category] : cards) {
        UseNewCard(type, category);
        EXPECT_EQ(Amount(type), 1) << type;
        EXPECT_EQ(*Look().savedData, before) << type;
    }
}

TEST_F(InventoryScreen, APartForAnotherCarAndAKeyLeadToTheStoreAndBack) {
    Give("zing-SPOILER-2");
    Give("KEY BASIC");
    Taps({"Inventory", "\"Zing Wing\"", "Use", "\"BUY\""});
    EXPECT_TRUE(SeesText("Brisko Zing"));
    // Back returns from the store to the inventory, where the next tile is tapped. That is why two
    // steps back are needed at the end to get home.
    Taps({"Back", "\"Basic Key\"", "Use"});
    EXPECT_TRUE(StorePanel::Instance->isContainer);
    Taps({"Back", "Back"});
    EXPECT_TRUE(CanReach("Play"));
    EXPECT_EQ(Amount("zing-SPOILER-2"), 1);
}

TEST_F(InventoryScreen, ShowingEndsWithTheOwnCarEvenWhenLeftAtOnce) {
    Give("zing");
    Give("regent-SPOILER-2");
    Taps({"Inventory", "\"Regent Wing\"", "Show"});
    EXPECT_EQ(CarType(), "regent");
    EXPECT_EQ(Look().currentData->spoiler, 2);
    Taps({"Back"});
    EXPECT_EQ(CarType(), "pipit");

    // Entries 3 and 4 are the zing and the regent part, behind the three starting items. Nothing
    // settles between Show and Back, so the preview is still loading as the screen closes and must
    // not replace the own car.
    for (const int entry : {3, 4}) {
        FindInScene<InventoryPanel>()->inventoryButton[entry]->Show();
        Shell().BackButtonClick();
        Settle();
        EXPECT_EQ(CarType(), "pipit");
        EXPECT_EQ(Data::CurrentCarID(), "Default");
    }
}

TEST_F(InventoryScreen, TheLastCarCannotBeSoldButOneOfTwoCan) {
    Taps({"Inventory", "\"Sorano Pipit\"", "Sell"});
    EXPECT_TRUE(SeesText("You cannot sell your last car."));
    Give("zing");
    Taps({"\"OK\"", "Sell"});
    EXPECT_TRUE(SeesText("Sell Sorano Pipit for 6000 MONEY?"));
    Taps({"\"SELL\"", "Collect"});
    // The sale adds its 6000 to the starting 20000, and the remaining car takes the place of the
    // sold one.
    EXPECT_EQ(Money(), 26000);
    EXPECT_EQ(CarType(), "zing");
    EXPECT_EQ(FindInScene<InventoryPanel>()->inventoryButton[0]->nameText->GetText(), "MONEY");
    EXPECT_TRUE(SeesText("IN USE"));
}

TEST_F(InventoryScreen, MoneyKeepsItsOwnNameInATileThatACarHad) {
    constexpr int Turkish = 1;
    Give("zing");
    localization::SelectLocale(Turkish);
    Taps({"Inventory"});
    // The pipit stands at index 0, so selling it moves MONEY into the tile that showed a car. The
    // zing given above is what makes the sale possible.
    InventoryManager::Instance->SellItem(0);
    EXPECT_EQ(FindInScene<InventoryPanel>()->inventoryButton[0]->nameText->GetText(), "PARA");
}

// A "new" mark belongs to its item: it moves with it when the entries shift, and goes when the item goes.
TEST_F(InventoryScreen, ANewMarkStaysWithItsItemAndGoesWithIt) {
    const InventoryPanel& panel = *FindInScene<InventoryPanel>();
    const auto marked = [&] {
        Types types;
        for (const auto& entry : panel.inventoryButton) {
            if (entry->object().IsActiveSelf() && entry->notificationItem->count > 0)
                types.push_back(entry->item.item.itemType);
        }
        return types;
    };
    // Clears the marks that the starting items may carry, so that the lists below name crates
    // alone.
    for (const auto& entry : panel.inventoryButton) entry->notificationItem->ClickNatification();
    for (const char* type : {"Crate A", "Crate B", "Crate C"}) {
        Items().itemTemplates.push_back({.itemName = type, .itemType = type, .itemCatagory = Category::Comsumable});
        Give(type);
    }
    Taps({"Inventory", "\"Crate A\""});
    EXPECT_EQ(marked(), (Types{"Crate B", "Crate C"}));

    const struct {
        std::string gone;
        Types left;
    } removals[] = {{"Crate A", {"Crate B", "Crate C"}}, {"Crate C", {"Crate B"}}};
    // The removals build on each other. Crate A had lost its mark when tapped, so its removal
    // shifts the other tiles but leaves two marks; removing Crate C then brings the panel's count
    // from 2 to 1.
    for (const auto& [gone, left] : removals) {
        InventoryManager::Instance->RemoveItem(gone, 1);
        Settle();
        EXPECT_EQ(marked(), left) << gone;
        EXPECT_EQ(panel.notificationItem->count, Count(left)) << gone;
    }
    // The actions that were open stay with the tile, over its name.
    panel.BackButtonClick();
    Taps({"\"Crate B\""});
    EXPECT_EQ(panel.notificationItem->count, 0);
}

}  // namespace
}  // namespace test::menu
