/*
 * Exercises cargo placement, the pool of arrows and the coupling of truck and trailer through real
 * scene objects. The cargo and arrow tests build their manager by hand, with templates in place of
 * prefabs, and call it directly. The trailer test starts the drift track instead, since it needs
 * the tasks of that scene, and lets simulated time run between building, coupling and restarting.
 * The checks read the state that the calls leave in the scene, such as child counts, positions and
 * log lines.
 */
#include "content/vehicles/ClassicCar.h"
#include "content/vehicles/WorkVehicles.h"
#include "engine/core/Lists.h"
#include "game/missions/cargo/CargoManager.h"
#include "game/missions/cargo/OtoAttachTrailer.h"
#include "game/missions/tasks/CourseTriggers.h"
#include "game/missions/tasks/EventRestartObj.h"
#include "game/missions/world/ArrowManager.h"
#include "journeys/EventJourney.h"
#include "packages/vehicle_physics/TrailerHitch.h"

using namespace engine;
using namespace test;
using vehicle_physics::TrailerHitch;

namespace {

// The builder holds the type by copy, so the template can still be built after this call has
// returned. The same number goes into the table entry and the component, which lets a test tell
// which entry a spawned cargo came from.
CargoManager::CargoPrefab Prefab(int type) {
    return {type, Template("Cargo", [type](Object& root) { root.Add<Cargo>().Type = type; })};
}

// A truck on the drift track's pad, coupled to its trailer from the start.
OtoAttachTrailer& AddCoupledTruck() {
    StartGame({.scene = "DriftTrack"});
    RunFor(1);
    const Pose spot = TaskManager::Instance->tasks[0]->taskTriggerArea->transform().WorldPose();
    const auto buildTrailer = [](Object& root) {
        content::BuildCurtainTrailer(root);
        root.Add<EventRestartObj>();
    };
    const Object& trailer = Build("Trailer", buildTrailer, {.pose = spot});
    const Vec3 kingpin = trailer.transform().ToWorldPoint(trailer.Get<vehicle_physics::TrailerCoupling>()->point);
    const auto buildTruck = [&](Object& root) {
        content::BuildTruck(root);
        root.Get<TrailerHitch>()->attachOnStart = true;
        // The truck is set back from the kingpin by its own turned hitch offset, so that both
        // coupling points meet. With no rotation, a kingpin at (10, 1, 5) and a hitch point of (0,
        // 1, -3) put the truck at (10, 0, 8).
        root.transform().SetPose({kingpin - spot.rotation * root.Get<TrailerHitch>()->point, spot.rotation});
        root.GetOrAdd<OtoAttachTrailer>();
        root.Add<EventRestartObj>();
    };
    auto& truck = *Build("Truck", buildTruck).Get<OtoAttachTrailer>();
    RunFor(1);
    return truck;
}

}  // namespace

TEST(CargoManager, PlacesTheGuaranteedAndFillsUpOnDistinctPoints) {
    Object& root = Object::Create("Cargo");
    auto& cargo = root.Add<CargoManager>();
    for (int i = 0; i < 5; ++i) cargo.sector1.emplace_back(root.AddChild("Point").transform());
    cargo.sector2 = {root.AddChild("Point").transform()};
    cargo.sector1Cargo = {Prefab(1), {}, Prefab(3)};
    cargo.sector2Cargo = {Prefab(40)};

    // Five points and a count of five leave exactly one cargo on each point of sector1. The single
    // point of sector2 ends with two, so sharing is allowed where points run short. Id 99 matches
    // no cargo and the third sector has no points; each is logged once and the rest is still
    // placed.
    cargo.Spawn(5, 0, 1, {{3, 2}, {15, 2}, {99, 1}});
    for (const auto& point : cargo.sector1) EXPECT_EQ(point->object().ChildCount(), 1);
    EXPECT_EQ(cargo.sector2[0]->object().ChildCount(), 2);
    EXPECT_EQ(cargo.spawnedCargoList.back()->Type, 40);
    EXPECT_EQ(Logged("ID 99 için kargo"), 1);
    EXPECT_EQ(Logged("Sector 3 için Spawn Noktaları"), 1);

    // With all counts at zero the guaranteed cargo is still placed. The frames let the cargo of
    // the first call go before the count.
    cargo.Spawn(0, 0, 0, {{3, 1}});
    RunFrames();
    ASSERT_EQ(Count(FindAllInScene<Cargo>()), 1);
    EXPECT_EQ(cargo.spawnedCargoList[0]->Type, 3);
}

TEST(ArrowManager, GrowsOnDemandAndReusesWhatIsReturned) {
    const auto build = [](Object& root) {
        auto& manager = root.Add<ArrowManager>();
        manager.arrowPrefab = Template("Arrow", [](Object&) {});
        manager.initialPoolSize = 1;
    };
    auto& arrows = *Build("Arrows", build).Get<ArrowManager>();
    Transform& target = Object::Create("Target").transform();
    // The pool starts with one arrow, so the second request has to make another.
    const auto first = arrows.SpawnArrow(target, {0, 2, 0}), second = arrows.SpawnArrow(target, {});
    target.SetPosition({5, 0, 0});
    // No frame runs after the move, so the arrow must follow at once: 5 from the target and 2 from
    // its offset.
    EXPECT_EQ(first->transform().Position(), (Vec3{5, 2, 0}));
    EXPECT_NE(first, second);
    arrows.ReturnArrow(second);
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(arrows.SpawnArrow(target, {}), second);
}

TEST(TrailerCoupling, ARestartKeepsOrRestoresIt) {
    const OtoAttachTrailer& truck = AddCoupledTruck();
    // The first pass restarts with the trailer still coupled, the second after it was let go; both
    // must end coupled and in the same starting gear.
    for (const bool dropped : {false, true}) {
        if (dropped) truck.hitchWrapper->Detach();
        TaskManager::Instance->TaskReadyTrigger(*TaskManager::Instance->tasks[1]);
        RunFor(1);
        EXPECT_TRUE(truck.IsAnyTrailerAttached()) << dropped;
        EXPECT_EQ(truck.vc->gearbox.startingGear, 2);
    }
}
