/*
 * Runs the item catalogue and the garage's equipment code against a fixture that holds a database,
 * the services and a save. Most tests add items first and then start the services; one reverses
 * this to check that the catalogue builds its index when first asked. The equipment tests change
 * parts, upgrades or rims through the services and often read the save back from disk, so that a
 * change held only in memory does not pass.
 */
#include "game/services/ServicesFixture.h"

namespace test {
namespace {

using Catalogue = ServicesFixture;

TEST_F(Catalogue, FindsItemsIgnoringCaseAndListsThemByExactKind) {
    // A derived kind is listed among all items but is not found as a skin, because lookups by kind
    // compare the exact type.
    struct SpecialVinyl : VinilsTrait {};
    const auto& first = AddItem<RimTrait>("Star");
    const auto& special = AddItem<SpecialVinyl>("flames");
    // This differs from the first rim only in letter case. For lookups by id the later item takes
    // the place of the earlier, while the list of rims keeps both.
    const auto& second = AddItem<RimTrait>("STAR");
    // An id of blanks counts as empty: the item is logged by its name and left out of every list.
    AddItem<RimTrait>("nameless").id = " ";
    StartServices();

    EXPECT_EQ(items->GetRim("star"), &second);
    EXPECT_THAT(items->AllRim(), ElementsAre(&first, &second));
    EXPECT_THAT(items->GelAllItem(), ElementsAre(&second, &special));
    EXPECT_EQ(items->GetSkin("flames"), nullptr);
    EXPECT_THAT(items->GetAll(typeid(ItemTrait)), IsEmpty());
    // Unlike the catalogue, the database itself tells letter cases apart.
    EXPECT_EQ(database.GetEntry("star"), nullptr);
    EXPECT_EQ(Logged("[ItemService] Item id boş: nameless (db=CarDataBase)"), 1);
}

TEST_F(Catalogue, GivesBodyPartsAnIdAndIndexesThemOnce) {
    CarTrait& car = AddCar("Car_A");
    const CarPartTrait& part = AddPart(car, "Spoiler", "Type2");
    // Both cars share one part catalogue, so the part is met twice. It keeps the id made from the
    // first car and is listed once, after a rebuild too.
    AddCar("Car_B").partCatalog = car.partCatalog;
    // An item of another kind may have the same id. Lookups by kind find each of the two, and
    // GetAny gives the part.
    const auto& namesake = AddItem<ColorTrait>("car_a:spoiler:type2");
    StartServices();
    items->Rebuild();

    EXPECT_EQ(part.id, "car_a:spoiler:type2");
    EXPECT_THAT(items->GetAll<CarPartTrait>(), ElementsAre(&part));
    EXPECT_EQ(items->GetAny(part.id), &part);
    EXPECT_EQ(items->Get<ColorTrait>(part.id), &namesake);
}

TEST_F(Catalogue, ACatalogueMadeBeforeItsItemsIndexesThemWhenFirstAsked) {
    StartServices();
    const auto& rim = AddItem<RimTrait>("star");
    CarTrait& car = AddCar("car");
    const CarPartTrait& part = AddPart(car, "Hood", "Type2");

    EXPECT_EQ(items->GetAny("STAR"), &rim);
    EXPECT_THAT(items->AllCar(), ElementsAre(&car));
    EXPECT_EQ(items->Get<CarPartTrait>("car:hood:type2"), &part);
    // Once built, it stays as it is.
    AddItem<RimTrait>("later");
    EXPECT_EQ(items->GetRim("later"), nullptr);
}

TEST_F(Catalogue, ACarHasANameAndPaintProfilesToFallBackOn) {
    CarTrait& car = AddCar("car");
    EXPECT_EQ(car.GetDisplayTitle(), "Car");
    car.brand = " Sorano ";
    EXPECT_EQ(car.GetDisplayTitle(), "Sorano");
    car.model = " Pipit";
    // Brand and model are trimmed before they are joined, so their own blanks do not add to the
    // single space between them.
    EXPECT_EQ(car.GetDisplayTitle(), "Sorano Pipit");

    // The slot names no id and counts as the body. A profile is found in any letter case, and an
    // unknown one falls back to the first of the slot; a slot that the car lacks gives null.
    car.paintSlots = {{.profiles = {{.profileId = "one"}, {.profileId = "two"}}}};
    EXPECT_EQ(car.GetPaintProfile(CarTrait::PaintSlotId::Body, "TWO")->profileId, "two");
    EXPECT_EQ(car.GetPaintProfile(CarTrait::PaintSlotId::Body, "three")->profileId, "one");
    EXPECT_EQ(car.GetPaintProfile(CarTrait::PaintSlotId::Rim, "one"), nullptr);
}

using Equipment = ServicesFixture;

TEST_F(Equipment, PartsAreSavedBeforeTheChangeIsAnnounced) {
    StartServices();
    std::vector<std::size_t> savedSlots;
    // The handler reads the disk while the change is being announced, so a save made only
    // afterwards would show an old count.
    parts->Changed.Subscribe(nullptr, [&](auto) { savedSlots.push_back(SaveOnDisk().garage.cars[0].parts.size()); });
    parts->Equip("car", "hood", "Type2");
    // This is a view of the live list: taken while the hood is fitted, it shows the skirt once the
    // hood is gone.
    const auto& view = parts->GetEquippedSlots("CAR");
    parts->Equip("CAR", "HOOD", "TYPE2");
    parts->Equip("car", "hood", " ");
    parts->Unequip("car", "skirt");
    parts->Equip("car", "skirt", "Type3");
    parts->Unequip("car", "hood");
    // Three of the six calls change something: hood on gives 1, skirt on 2, hood off 1. The same
    // part in other letters, a blank variant and taking off what is not fitted announce nothing.
    EXPECT_THAT(savedSlots, ElementsAre(1, 2, 1));
    EXPECT_EQ(view.at(0).variantId, "Type3");
}

TEST_F(Equipment, UpgradesTellLetterCasesApartAndKeepAnEmptiedEntry) {
    StartServices();
    upgrades->Equip("car", PerformanceCategory::Brake, "brake2");
    EXPECT_TRUE(upgrades->IsEquipped("car", PerformanceCategory::Brake, "brake2"));
    EXPECT_FALSE(upgrades->IsEquipped("CAR", PerformanceCategory::Brake, "brake2"));
    upgrades->Unequip("car", PerformanceCategory::Brake);
    upgrades->Unequip("car", PerformanceCategory::Air);
    // The brake entry stays with an empty upgrade, while Air, which was not fitted, gets no entry.
    EXPECT_EQ(ToJson(SaveOnDisk().performance.cars[0].categories), R"([{"categoryId":"Brake","upgradeId":""}])");
}

TEST_F(Equipment, OlderRimSlotsAreMigrated) {
    StartServices();
    struct Case {
        std::vector<SlotEquippedPart> slots;
        ActiveRimSave before, after;
        std::size_t slotsLeft;
    };
    // In turn: a key for both axles, in any letter case, overrides the front one, and the hood
    // stays. A plain "Rim" beside an axle key is dropped. Of two plain ones the last wins. A rim
    // not owned in exactly that spelling is removed and not fitted. A blank one stays where it is.
    // A car that already has a rim is left alone.
    const Case cases[] = {
        {{{"__rim:front", "a"}, {"__RIM:BOTH", "b"}, {"hood", "x"}}, {}, {"b", "b"}, 1},
        {{{"__rim:front", "a"}, {"Rim", "b"}}, {}, {"a", ""}, 0},
        {{{"Rim", "a"}, {"Rim", "b"}}, {}, {"b", "b"}, 0},
        {{{"Rim", "A"}}, {}, {}, 0},
        {{{"Rim", " "}}, {}, {}, 1},
        {{{"Rim", "a"}}, {"", "b"}, {"", "b"}, 1},
    };
    for (const Case& c : cases) {
        CarStateSave& car = GarageRecords::GetOrCreateCar(*save, "car");
        car = {.carId = "car", .parts = c.slots, .rims = c.before, .ownedRimIds = {"a", "b"}};
        RimEquipKeys::MigrateFromLegacySlots(save, "car");
        EXPECT_EQ(ToJson(car.rims), ToJson(c.after)) << ToJson(c.slots);
        EXPECT_EQ(car.parts.size(), c.slotsLeft) << ToJson(c.slots);
    }
}

TEST_F(Equipment, TheStarterKitFillsOnlyWhatIsEmpty) {
    CarTrait& car = AddCar("car");
    // A free part goes before "Type1". Where nothing is free, as with the skirt, "Type1" is taken
    // in any letter case, even with a price.
    AddPart(car, "hood", "Type1", Money(10));
    AddPart(car, "hood", "Free", Money(0));
    AddPart(car, "skirt", "Wide", Money(10));
    AddPart(car, "skirt", "type1", Money(10));
    AddPart(car, "spoiler", "Stock");
    AddItem<RimTrait>("freeRim");
    AddItem<RimTrait>("starterRim", Money(10)).starterFree = true;
    AddItem<WheelTrait>("pricedTyre", Money(10));
    // The levels are added out of order, so the lowest must be found by its level and not by its
    // place.
    for (int level : {2, 0, 1})
        AddItem<CarPerformanceUpgradeTrait>("engine" + std::to_string(level)).levelIndex = level;
    auto& foreign = AddItem<CarPerformanceUpgradeTrait>("foreignBrake");
    foreign.car = &AddCar("other");
    foreign.category = PerformanceCategory::Brake;
    AddItem<VinilsTrait>("mine").carId = "CAR";
    AddItem<VinilsTrait>("theirs").carId = "other";
    AddItem<PaintPatternTrait>("carbon");
    AddItem<PaintPatternTrait>("camo", Money(10));
    StartServices();
    // The fitted wing is not replaced, although the free stock spoiler still becomes owned.
    parts->Equip("car", "spoiler", "Wing");
    RimOwnership::AddOwnedForCar(save, "car", "freeRim");
    // Only the front axle has a rim, so the kit adds the starter rim at the rear. The axles then
    // differ, and asking for both gives an empty id.
    RimEquipKeys::Set(save, "car", AxleMode::Front, "freeRim");

    // Making the car active is what hands out the kit, and the result must already be on disk.
    save->SetActiveVehicle("car");

    const SaveData data = SaveOnDisk();
    std::vector<std::string> fitted, owned;
    for (const auto& part : data.garage.cars.at(0).parts) fitted.push_back(part.variantId);
    for (const auto& item : data.item.items) owned.push_back(item.id);
    // The wing comes first because it was there before. The only tyre is fitted to both axles
    // despite its price.
    EXPECT_THAT(fitted, ElementsAre("Wing", "Free", "type1", "pricedTyre", "pricedTyre"));
    EXPECT_THAT(owned, ElementsAre("car:hood:free", "car:skirt:type1", "car:spoiler:stock", "pricedTyre", "engine0",
                                   "mine", "carbon"));
    EXPECT_EQ(ToJson(data.garage.cars[0].rims), ToJson(ActiveRimSave{"freeRim", "starterRim"}));
    EXPECT_EQ(RimEquipKeys::Get(save, "car", AxleMode::All), "");
    EXPECT_EQ(upgrades->GetEquippedUpgrade("car", PerformanceCategory::Engine), "engine0");
    EXPECT_THAT(data.skin.ownedSkinIds, ElementsAre("mine"));
}

}  // namespace
}  // namespace test
