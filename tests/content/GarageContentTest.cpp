// The shipped databases and car templates against what the services and the garage expect of them.
#include <gmock/gmock.h>

#include <set>

#include "content/vehicles/Catalogue.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "game/loadout/CarController.h"
#include "game/loadout/CarPartApplier.h"
#include "game/loadout/paint/CarColorApplier.h"
#include "game/loadout/wheels/WheelApplier.h"
#include "game/services/ServiceManager.h"
#include "game/services/item/ItemService.h"
#include "game/services/purchase/PurchaseService.h"
#include "game/services/save/ISaveService.h"
#include "packages/vehicle_physics/InputProvider.h"
#include "packages/vehicle_physics/VehicleController.h"
#include "support/Harness.h"

using namespace engine;
using namespace Talvoric::Service;
using Purchase::MoneyPart;

namespace {

class GarageContent : public testing::Test {
protected:
    void SetUp() override {
        Object::Create("Services").Add<ServiceManager>();
        items = ServiceManager::Get<IItemService>();
    }

    IItemService* items = nullptr;
};

TEST_F(GarageContent, EveryItemHasItsOwnIdAndNothingIsFreeByMistake) {
    std::set<std::string> ids;
    std::set<std::type_index> kinds;
    for (const ItemTrait* item : items->GelAllItem()) {
        // GetAll below already covers a whole kind, so each kind is taken once; a second pass
        // would report its ids as duplicates of themselves.
        if (!kinds.insert(item->Kind()).second) continue;
        for (const ItemTrait* same : items->GetAll(item->Kind())) {
            // Lower case makes two ids that differ only in capitals collide.
            EXPECT_TRUE(ids.insert(ToLower(same->id)).second) << same->id;
        }
    }
    for (const ItemTrait* item : items->GelAllItem()) {
        // What passes this line costs no money and is no currency. Such an item must have no price
        // lines at all and be marked as inventory, which keeps it from being sold.
        if (item->GetTraitAs<Item::CurrencyTrait>() || MoneyPart(item->price) > 0) continue;
        EXPECT_THAT(item->price.lines, testing::IsEmpty()) << item->id << " has no line in Money";
        EXPECT_TRUE(item->isInventory) << item->id << " is free and could be sold";
    }
    EXPECT_TRUE(ServiceManager::Get<IPurchaseService>()->CanAfford(items->AllCar().at(0)));
}

TEST_F(GarageContent, AKitCostsWhatItsPartsDo) {
    for (const CarPartTrait* kit : items->GetAll<CarPartTrait>()) {
        // Only kits are compared; single parts share the same trait type and are told apart by the
        // slot.
        if (kit->slotId != "fullbody") continue;
        int sum = 0;
        for (const CarPartTrait* member : kit->FullBody.at(0).body) sum += MoneyPart(member->price);
        EXPECT_EQ(MoneyPart(kit->price), sum) << kit->id;
    }
}

TEST_F(GarageContent, ContainersHoldOnlyPrizesThatCanBeUsedAndSold) {
    std::set<GarageUIState> tabs;
    for (const Item::ContainerTrait* container : items->AllContainer()) {
        tabs.insert(container->state);
        // The old price is the one shown as reduced, so it has to be the higher of the two.
        EXPECT_GT(MoneyPart(container->oldPriceText), MoneyPart(container->price)) << container->id;
        for (const Item::ContainerRewardEntry& reward : container->rewards) {
            // Looking the id up must lead back to the very item that the reward holds.
            EXPECT_EQ(items->GetAny(reward.id()), reward.item);
            EXPECT_THAT(reward.item->KindName(),
                        testing::AnyOf("CarPartTrait", "VinilsTrait", "CarPerformanceUpgradeTrait"));
            EXPECT_FALSE(reward.item->isInventory) << reward.id();
        }
    }
    EXPECT_EQ(tabs.size(), 3u);
}

TEST_F(GarageContent, EveryCarCanShowAllOfItsPartsAndPaintAndStandsOnItsWheels) {
    // One metre thick and centred half a metre down, so its top lies at height 0, where the cars
    // are placed.
    Object::Create("Floor").Add<BoxCollider>(Vec3{40, 1, 40}, Vec3{0, -0.5f, 0});
    ASSERT_EQ(items->AllCar().size(), content::CarIds.size());
    for (const CarTrait* trait : items->AllCar()) {
        SCOPED_TRACE(trait->id);
        Object& car = Instantiate(trait->previewPrefab);
        const CarController& hub = *car.Get<CarController>();
        // A few frames let the car's components start before their state is read.
        test::RunFrames(3);
        for (const char* channel : {"Color", "Wheel", "Rim", "Glass", "Caliper"}) {
            EXPECT_NE(hub.colorApplier->GetRuntimeState(channel), nullptr) << channel;
        }
        for (const CarPartTrait* part : items->GetAll<CarPartTrait>()) {
            // Parts of other cars do not fit this one, and kits are skipped because their members
            // are applied one by one.
            if (part->car != trait || !part->FullBody.empty()) continue;
            hub.partApplier->ApplyPart(part);
            // Each part goes on over the ones before it, and its variant must show at once, with
            // no frame in between.
            EXPECT_TRUE(car.Find(part->variantRootPath)->IsActive()) << part->id;
        }
        test::RunFor(1);
        for (const auto& wheel : car.GetAllInChildren<WheelApplier>()) {
            EXPECT_THAT(wheel->rimMesh->object().Name(), testing::HasSubstr("Paint(Rim)"));
            EXPECT_TRUE(wheel->caliperMesh);
        }
        // After a second of physics the car is still within 5 cm of where it was placed, so it has
        // neither dropped through its wheels nor crept away.
        EXPECT_LT(car.transform().Position().Length(), 0.05f);
        car.Destroy();
        // The next car is placed on the same spot, so this one is removed and a frame passes
        // first.
        test::RunFrames();
    }
    // Checked once after the loop, because the log covers all the cars.
    for (const auto& line : test::LogLines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
}

class FullThrottle : public vehicle_physics::InputProvider {
public:
    vehicle_physics::DriverInput Read() override { return {.throttle = 1}; }
};

struct FlatOutRun {
    // Zero also means that 100 km/h was never reached, which then fails the comparison with the
    // listed time.
    float zeroTo100 = 0, top = 0;  // s, km/h
};

// From rest, flat out on flat ground, as the car is built for the road.
FlatOutRun FlatOut(const CarTrait& trait) {
    constexpr float Limit = 90;  // s
    Object& car = Instantiate(trait.previewPrefab);
    // The car settles on its springs before the clock starts.
    test::RunFor(1.5f);
    const auto& vehicle = *car.Get<vehicle_physics::VehicleController>();
    Object& driver = Object::Create("Driver");
    driver.Add<FullThrottle>();
    FlatOutRun run;
    // Starts at one frame, not at zero, because a frame has run by the time the speed is read.
    for (float time = test::FrameSeconds; time <= Limit; time += test::FrameSeconds) {
        test::RunFrames();
        const float kmh = vehicle.SignedSpeed() * KmhPerMetrePerSecond;
        // Only the first crossing counts; the time is exact to one frame.
        if (kmh >= 100 && run.zeroTo100 == 0) run.zeroTo100 = time;
        run.top = std::max(run.top, kmh);
    }
    driver.Destroy();
    car.Destroy();
    test::RunFrames();
    return run;
}

TEST_F(GarageContent, TheShopSaysWhatEachCarDoes) {
    constexpr float Tolerance = 0.05f;
    // The car starts in the middle with 6000 m ahead of it. Over 90 s that is enough for an
    // average of 240 km/h.
    Object::Create("Ground").Add<BoxCollider>(Vec3{12000, 2, 12000}, Vec3{0, -1, 0});
    for (const CarTrait* trait : items->AllCar()) {
        const FlatOutRun run = FlatOut(*trait);
        // The tolerance is relative: a listed 4 s accepts 3.8 to 4.2 s.
        EXPECT_NEAR(run.zeroTo100, trait->accel0To100, Tolerance * trait->accel0To100) << trait->id;
        EXPECT_NEAR(run.top, trait->maxSpeed, Tolerance * trait->maxSpeed) << trait->id;
    }
}

}  // namespace
