// The data steps of docs/adding.md for a new car, taken on a copy of the data: zing copied under a new id. The model
// and the voice are code, which the tests that loop over the catalogue check for every car in it.
#include <gmock/gmock.h>

#include "Journey.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "game/classic/core/inventory/InventorySetting.h"
#include "game/classic/core/records/CarCustomizeSetting.h"
#include "game/classic/menu/store/StoreBundles.h"
#include "game/services/ServiceManager.h"
#include "game/services/item/ItemService.h"
#include "game/tools/PriceBaking.h"
#include "game/tools/TypeLists.h"

using namespace engine;
using namespace Talvoric::Service;

namespace {

constexpr std::string_view From = "zing", To = "proto";

// The model and its pictures are made by code from the catalogue, so the copy keeps those of zing.
std::string Renamed(const std::string& text) {
    // Every occurrence changes, in both spellings, so pass only text that is about this one car.
    std::string renamed = Replace(Replace(text, From, To), "Zing", "Proto");
    for (const char* model :
         {"cars/classic/", "cars/garage/", "pictures/car/", "pictures/kit/", "pictures/part/", "pictures/vinyl/"}) {
        // Takes the new id back out of the model and picture paths: "cars/garage/zing" has become
        // "cars/garage/proto" above and is "cars/garage/zing" again after this.
        renamed = Replace(renamed, model + std::string(To), model + std::string(From));
    }
    return renamed;
}

std::string File(std::string_view name) {
    return Files::assetFolder + "/data/" + std::string(name) + ".json";
}

void CopyFile(std::string_view name) {
    // The same replacement makes the target's path, so "vehicles/zing" is written to
    // vehicles/proto.json beside its source. The name has to contain the old id, or the file would
    // overwrite itself.
    Files::Write(Replace(File(name), From, To), Renamed(*Files::Read(File(name))));
}

// Adds at the end of the list at `key` a renamed copy of each element that `copies` picks.
void AddTo(std::string_view name, std::string_view key, const std::function<bool(const Json&)>& copies) {
    Json file = Json::Parse(*Files::Read(File(name))).value();
    Json& list = *file.Find(key);
    int added = 0;
    // The count is taken before the list grows, so the loop sees only the entries that were there
    // and never a copy it has just added.
    for (std::size_t i = 0, count = list.items.size(); i < count; ++i) {
        if (!copies(list.items[i])) continue;
        // Going through text renames the id at any depth of the entry, not only in the field that
        // picked it.
        list.items.push_back(Json::Parse(Renamed(list.items[i].Dump())).value());
        ++added;
    }
    // Returns from this helper alone, before the file is written. As it runs within SetUp, the
    // fatal failure also keeps the test body from starting.
    ASSERT_GT(added, 0) << name;
    Files::Write(File(name), file.Dump(Json::Style::Indented) + "\n");
}

bool Names(const Json& entry, std::string_view field) {
    const Json* value = entry.Find(field);
    // The whole value has to match, so an id that merely contains the old one is not picked.
    return value && value->text == From;
}

class AddingACar : public testing::Test {
protected:
    void SetUp() override {
        // Has to come first: the steps after it write into the asset folder.
        test::UseCopyOfDataTables();
        FollowTheGuide();
    }

    static void FollowTheGuide() {
        CopyFile("vehicles/zing");
        CopyFile("classic/profiles/zing");
        CopyFile("classic/upgrades/zing");
        AddTo("classic/AllCarData", "cars", [](const Json& car) { return Names(car, "type"); });
        AddTo("classic/InventorySetting", "itemTemplates", [](const Json& item) { return Names(item, "itemType"); });
        AddTo("classic/StoreBundles", "cars",
              [](const Json& bundle) { return Contains(bundle.Dump(), "\"itemType\":\"zing\""); });
        AddTo("classic/EconomySetting", "carEconomy", [](const Json& car) { return Names(car, "ItemType"); });
        AddTo("classic/CarCustomizeUISetting", "carsUIData", [](const Json& car) { return Names(car, "carType"); });

        CopyFile("CarDatabase/zing");
        // The items of this list are plain strings, the paths of the car files.
        AddTo("CarDatabase/CarDataBase", "items", [](const Json& car) { return car.text == "CarDatabase/zing"; });
        Json handling = Json::Parse(*Files::Read(File("GarageDatabase/Handling"))).value();
        // Here the cars are keyed by id instead of listed, so the entry goes in under the new key
        // and AddTo does not fit.
        handling.Find("cars")->Set(To, *handling.Find("cars")->Find(From));
        Files::Write(File("GarageDatabase/Handling"), handling.Dump(Json::Style::Indented) + "\n");
        for (const char* database : {"CarPerformance/CarPerformanceDatabase", "SkinDatabase/SkinDatabase"}) {
            AddTo(database, "items", [](const Json& item) { return Contains(item.Dump(), "CarDatabase/zing"); });
        }
    }
};

TEST_F(AddingACar, BakeGivesItEveryPriceOfTheCarItCopiesAndTheDataChecksPass) {
    // Returns what it rewrote. The new car has to change the customize prices, since
    // FollowTheGuide adds none there.
    const std::vector<std::string> rewritten = BakePrices();
    EXPECT_THAT(rewritten, testing::Contains(testing::HasSubstr("CarCustomizeSetting")));
    // The new entries are written as the others are, with the names of the part types.
    EXPECT_THAT(*Files::Read(File("classic/CarCustomizeSetting")),
                testing::Not(testing::ContainsRegex(R"("partType": [0-9])")));
    // Each group of checks loads its assets in a process of its own, so neither sees what the
    // other has loaded.
    test::Isolated([] {
        EXPECT_THAT(FindUnknownTypes(), testing::IsEmpty());
        // A second bake finds nothing left to rewrite: the first one's result is stable.
        EXPECT_TRUE(BakePrices().empty());

        const auto& prices = Assets::Require<CarCustomizeSetting>(CarCustomizeSetting::Path);
        // What the copy should look like: the old car's record as text, renamed by the same rule
        // as the files.
        const auto renamed = [](auto record) { return Renamed(ToJson(record)); };
        const auto& lists = prices.carPartSettings;
        const auto of = [&](std::string_view car) {
            return std::ranges::find(lists, car, &CarCustomizeSetting::CarPart::CarType);
        };
        // Leaves the lambda when the car is missing, before the next line would read through the
        // end iterator.
        ASSERT_NE(of(To), lists.end());
        EXPECT_EQ(ToJson(*of(To)), renamed(*of(From)));
        EXPECT_EQ(ToJson(prices.GetCarUpgradeSetting(To)), renamed(prices.GetCarUpgradeSetting(From)));

        const auto& items = Assets::Require<InventorySetting>(InventorySetting::Path);
        ASSERT_NE(items.FindTemplate(To), nullptr);
        EXPECT_EQ(ToJson(items.FindTemplate(To)->sellPrice), ToJson(items.FindTemplate(From)->sellPrice));
        const auto& store = Assets::Require<StoreBundles>(StoreBundles::Path).cars;
        const auto bundle = [&](std::string_view car) {
            return ToJson(*std::ranges::find(store, car, &StoreBundles::BundleItem::FirstItemType));
        };
        EXPECT_EQ(bundle(To), Renamed(bundle(From)));
    });
    test::Isolated([] {
        Object::Create("Services").Add<ServiceManager>();
        const IItemService* items = ServiceManager::Get<IItemService>();
        int copies = 0;
        for (const ItemTrait* item : items->GelAllItem()) {
            // Packs are left out, so a pack of the old car needs no counterpart under the new id.
            if (!Contains(item->id, From) || Contains(item->id, "pack")) continue;
            EXPECT_NE(items->GetAny(Renamed(item->id)), nullptr) << item->id;
            ++copies;
        }
        // Without a floor on the count, a loop that matched no item would pass.
        EXPECT_GT(copies, 20);
    });
}

}  // namespace
