/*
 * Checks the supply of traffic: how many copies of each model are made, where and when they are
 * placed, how the pool restarts, and how parked vehicles come and go with their markers. Tests
 * change the manager's settings or call its methods directly, then step frames and look at the
 * lists of spawned, disabled and static vehicles. Settings that decide the make-up of the pool go
 * into the function handed to TestTown, so that they are in place when it is filled. Two short
 * tests at the end cover the joining of road points and the line drawn along a lane.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/traffic/StreetProps.h"
#include "engine/render/LineRenderer.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/traffic-system/Scripts/SplineRenderer.h"
#include "game/traffic-system/Scripts/StaticSpawnTrafficVehicle.h"
#include "game/traffic-system/Scripts/TrafficVehiclesBuilder.h"
#include "packages/spline/Connection.h"
#include "packages/spline/Follower.h"
#include "support/Harness.h"
#include "support/TestTown.h"

using namespace engine;
using namespace Dorvu;
using namespace test;

namespace {

// Filters a copy, so the manager's own list is untouched. A vehicle counts as placed while its
// object is active.
std::vector<Ref<TrafficVehicleAI>> Placed(const TestTown& town) {
    auto placed = town.traffic->spawnedTrafficVehicles;
    std::erase_if(placed, [](const auto& vehicle) { return !vehicle->object().IsActive(); });
    return placed;
}

// Holds at any moment between frames: the counter matches the active vehicles, each spawned
// vehicle is either active or in the disabled list, and the limit is kept.
void ExpectSoundBooks(const TestTown& town) {
    const TrafficManager& traffic = *town.traffic;
    EXPECT_EQ(traffic.totalEnabledTrafficVehicles, Count(Placed(town)));
    EXPECT_EQ(Count(traffic.disabledTrafficVehicles) + Count(Placed(town)), Count(traffic.spawnedTrafficVehicles));
    EXPECT_LE(traffic.totalEnabledTrafficVehicles, traffic.trafficSpawning.maxVehicles);
}

// Leaves two models in the catalogue, with these weights.
void Weigh(TrafficManager& traffic, float first, float second) {
    auto& catalogue = traffic.Get<TrafficVehiclesBuilder>()->buildedAssets;
    // A copy, because the catalogue is replaced as a whole below, which also drops the other
    // categories.
    auto cars = catalogue.At(VehicleCategory::Car);
    cars.resize(2);
    for (int i = 0; i < 2; ++i) {
        const Template plain = cars[i].assetReference;
        // The new template builds the original and then overrides its weight. The original is
        // captured by value, since the entry it came from is overwritten by this very assignment.
        cars[i].assetReference = {plain.Name(), [plain, weight = i ? second : first](Object& root) {
                                      plain.BuildInto(root);
                                      root.Get<TrafficVehicleAI>()->aiConfig.possibility = weight;
                                  }};
    }
    catalogue = {{VehicleCategory::Car, cars}};
}

TEST(TrafficPool, HoldsEachModelsShareAndSkipsWhatCannotBeLoaded) {
    TestTown town(GridPlan(), {0, 30, 0}, [](TrafficManager& traffic) {
        traffic.trafficSpawning.maxVehicles = 25;
        traffic.trafficSpawning.spawnArea = 400;
        Weigh(traffic, 1, 3);
        // Has to come after Weigh, which would throw this entry away with the rest of the
        // catalogue.
        traffic.Get<TrafficVehiclesBuilder>()->buildedAssets[VehicleCategory::Bus] = {{Template("missing")}};
    });
    EXPECT_EQ(Logged("(Call <color=\"#B2EBF2\">InitializeTraffic()</color> after assigning a player)"), 1);
    EXPECT_EQ(Logged("\"missing\" could not be loaded"), 1);
    // Weights of 1 and 3 split 25 into 6.25 and 18.75. Each share is rounded up, so the pool holds
    // 26, one more than may be on the road.
    EXPECT_EQ(town.traffic->trafficVehicles.At(VehicleCategory::Car).spawned, (std::vector{7, 19}));
    RunFor(20);
    EXPECT_GE(town.traffic->totalEnabledTrafficVehicles, 22);
    ExpectSoundBooks(town);

    town.traffic->UpdateVehicles(0);
    RunFrames(2);
    EXPECT_FALSE(town.traffic->trafficReady);
    // Inactive vehicles are searched too, so this shows that the pool was destroyed and not merely
    // switched off.
    EXPECT_FALSE(FindInScene<TrafficVehicleAI>(Inactive::Include));
}

TEST(TrafficPool, GrowsByOneCopyAtATimeEachWaitedFor) {
    TestTown town(GridPlan());
    const auto poolSize = [&] { return Count(town.traffic->spawnedTrafficVehicles); };
    const int before = poolSize();
    town.traffic->UpdateVehicles(static_cast<float>(town.traffic->trafficSpawning.maxVehicles * 2));
    // The size is noted after each frame, so the difference is the growth within one frame. The
    // check after the loop makes sure that it grew at all.
    for (int frame = 0, last = before; frame < 10; ++frame, last = poolSize()) {
        RunFrames();
        EXPECT_LE(poolSize() - last, 1) << frame;
    }
    EXPECT_GT(poolSize(), before + 2);
}

TEST(TrafficPool, TheFirstVehiclesMayAppearCloseByAndLaterOnesOnlyFarOff) {
    TestTown town(GridPlan(), {0, 1, 0});
    // Measures from the origin, where the player stands. With nothing placed it gives infinity,
    // which fails the first check below; the later one is guarded by a wait for a vehicle.
    const auto nearest = [&] {
        float distance = Infinity;
        for (const auto& vehicle : Placed(town))
            distance = std::min(distance, vehicle->transform().Position().Length());
        return distance;
    };
    EXPECT_LT(nearest(), 130);
    for (const auto& a : Placed(town)) {
        for (const auto& b : Placed(town)) {
            EXPECT_TRUE(a == b || Distance(a->transform().Position(), b->transform().Position()) > 19);
        }
    }
    town.traffic->ResetTraffic();
    ExpectSoundBooks(town);
    ASSERT_TRUE(RunUntil([&] { return !Placed(town).empty(); }, 1.1f));
    EXPECT_GT(nearest(), 140);

    // With no roads left to spawn on, nothing can replace the vehicles that are given up when the
    // player turns up 2 km away.
    town.traffic->spawnableRoads->clear();
    town.car->transform().SetPosition({2000, 1, 0});
    RunFor(0.2f);
    EXPECT_EQ(town.traffic->totalEnabledTrafficVehicles, 0);
}

// Many places asked together are answered from the keepers filed by square; each asked alone, from all of them.
TEST(TrafficPool, PlacesAskedTogetherAreFreeExactlyWhenEachIsAskedAlone) {
    TestTown town(GridPlan(), {0, 1, 0});
    const TrafficManager& traffic = *town.traffic;
    ASSERT_FALSE(Placed(town).empty());
    const float keep = traffic.trafficSpawning.distanceBetweenVehicles;
    TrafficManager::FreePlaces together(traffic);
    int free = 0, taken = 0;
    for (const auto& vehicle : Placed(town)) {
        const Vec3 centre = vehicle->transform().Position();
        for (int turn = 0; turn < 16; ++turn) {
            const Vec3 way = Quat::AngleAxis(turn * 22.5f, Vec3::Up) * Vec3::Forward;
            // Multiples of the distance to be kept: 0.99 and 1.01 lie just on either side of the
            // limit, where the two ways of asking would differ first. The larger ones reach into
            // the surroundings of other vehicles.
            for (const float share : {0.0f, 0.5f, 0.99f, 1.01f, 1.5f, 2.0f, 3.0f}) {
                const Vec3 point = centre + way * (keep * share);
                const bool alone = traffic.IsFree(point);
                EXPECT_EQ(together.Contains(point), alone) << point.x << ", " << point.z;
                ++(alone ? free : taken);
            }
        }
    }
    // Two methods that gave the same answer everywhere would agree as well, so both answers must
    // occur.
    EXPECT_GT(free, 0);
    EXPECT_GT(taken, 0);
}

TEST(TrafficPool, OnlyRoadsThatAdmitAVehicleAndHaveDensityGetIt) {
    TestTown town(StraightPlan(300, 1), {0, 30, 100});
    TrafficRoad &there = town.Road("Street 0 There"), &back = town.Road("Street 0 Back");
    // Too thin for a vehicle of its own, while the other road admits buses alone. Whatever the 300
    // attempts place must therefore be a bus on the second road.
    there.density = 0.05f;
    back.specialVehicleCategories = {VehicleCategory::Bus};
    town.traffic->FullResetTraffic();
    for (int attempt = 0; attempt < 300; ++attempt) town.traffic->SelectAndEnableVehicle();
    ASSERT_FALSE(Placed(town).empty());
    for (const auto& vehicle : Placed(town)) {
        EXPECT_EQ(vehicle->splineController->GetSpline(), back.spline);
        EXPECT_EQ(vehicle->aiConfig.category, VehicleCategory::Bus);
    }
}

TEST(TrafficPool, AnotherCarRestartsTrafficAroundItselfEvenInTheMiddleOfARestart) {
    TestTown town(GridPlan());
    const int poolSize = Count(town.traffic->spawnedTrafficVehicles);
    const Ref<TrafficVehicleAI> old = Placed(town).front();
    // Begins a restart and lets it run for 5 frames, so the player's car is exchanged while it is
    // under way. One vehicle is reset in the meantime as well.
    town.traffic->InitializeTraffic(false);
    old->ResetVehicle();
    RunFrames(5);
    town.car->Destroy();
    town.Announce(AddStandInCar({170, 30, 170}));
    RunFor(3);
    // The old vehicles must be gone and the new pool as large as before; two restarts that both
    // ran to their end would leave it larger.
    EXPECT_FALSE(old);
    EXPECT_EQ(Count(town.traffic->spawnedTrafficVehicles), poolSize);
    EXPECT_GT(town.traffic->totalEnabledTrafficVehicles, 10);
    ExpectSoundBooks(town);
}

TEST(TrafficPool, EachPlacementShufflesItsCopyOfThePlayersAndTakesItAgainWhenTheyChange) {
    TestTown town(GridPlan());
    TrafficManager& traffic = *town.traffic;
    Object& second = Object::Create("Second Player");
    second.Add<PlayerInTraffic>();
    RunFrames();
    ASSERT_EQ(traffic.players.size(), 2u);
    // Counts how many different players came first in the shuffled copy, and checks each time that
    // the copy holds exactly the current players.
    const auto attempts = [&](int count) {
        std::set<const PlayerInTraffic*> firsts;
        for (int i = 0; i < count; ++i) {
            traffic.ResetTraffic();
            traffic.SelectAndEnableVehicle();
            EXPECT_TRUE(std::is_permutation(traffic.targets.begin(), traffic.targets.end(), traffic.players.begin(),
                                            traffic.players.end()));
            firsts.insert(traffic.targets.front().Get());
        }
        return firsts.size();
    };
    // With a fair shuffle of two, the chance that one of them never leads in 30 attempts is about
    // 2 in a billion.
    EXPECT_EQ(attempts(30), 2u);
    // One player goes and another comes, so the number stays at 2. A copy renewed only when the
    // number changes would still hold the destroyed one.
    second.Destroy();
    RunFrames();
    Object& third = Object::Create("Third Player");
    third.Add<PlayerInTraffic>();
    RunFrames();
    EXPECT_EQ(attempts(30), 2u);
    EXPECT_TRUE(Contains(traffic.targets, third.Get<PlayerInTraffic>()));
}

TEST(TrafficPool, AVehicleThatStandsAboutDrawsNoTraffic) {
    // The player's own car is 600 m from the middle of the town, so vehicles could appear only
    // around the car added there.
    TestTown town(GridPlan(), {-600, 30, 0});
    AddStandInCar({0, 30, 0});
    RunFor(3);
    EXPECT_EQ(town.traffic->totalEnabledTrafficVehicles, 0);
}

TEST(ParkedVehicles, StandOnTheirMarkerSwallowTrafficAndGoWithIt) {
    TestTown town(StraightPlan(300, 1), {0, 30, 100});
    town.Empty();
    Object& sector = Object::Create("Sector");
    content::AddParkedVehicle(sector, {{2, 0, 60}}, VehicleCategory::SemiTruck);
    RunFrames(5);
    const auto parked = sector.GetInChildren<TrafficVehicleAI>();
    ASSERT_TRUE(parked);
    EXPECT_EQ(parked->vehicleContainer->Position(), (Vec3{2, 0, 60}));
    // A parked vehicle has neither a spline controller nor a rigid body, so code that handles both
    // kinds must expect null here.
    EXPECT_FALSE(parked->aiConfig.isTrailer || parked->splineController || parked->vehicleBody);
    EXPECT_TRUE(parked->object().Find("Container/LOD 0")->IsActive());

    // Placed 1 m short of the parked truck in the same lane, so the two overlap and the moving one
    // has to leave.
    TrafficVehicleAI& moving = town.Place("sedan", "Street 0 There", 59);
    RunFrames(4);
    EXPECT_FALSE(moving.object().IsActive());

    AllowError("This vehicle cannot be made unstatic");
    parked->MakeUnstatic();
    EXPECT_TRUE(parked->aiConfig.isStatic);
    sector.GetInChildren<StaticSpawnTrafficVehicle>()->Refresh();
    RunFrames(5);
    // The old vehicle is destroyed and its entry has gone from the list too, or the size would be
    // 2.
    EXPECT_TRUE(!parked && town.traffic->spawnedStaticTrafficVehicles.size() == 1);
    sector.Destroy();
    RunFrames(2);
    EXPECT_TRUE(town.traffic->spawnedStaticTrafficVehicles.empty());

    const auto request = TrafficVehiclesBuilder::Instance()->AddStaticTrafficVehicle(
        VehicleCategory::Tram, ParkedVehicleType::Random, true, false, false);
    EXPECT_EQ(request.Error(), "Category \"Tram\" not found for traffic vehicle spawning");
}

// Whether a refresh comes while the vehicle is on its way or after it stands, the marker keeps the last one asked for.
TEST(ParkedVehicles, ARefreshReplacesTheVehicleEvenOneStillOnItsWay) {
    TestTown town(StraightPlan(300, 1), {0, 30, 100});
    town.Empty();
    // One frame or six pass before the refresh: first while the truck is still being made, then
    // after it stands.
    for (const int framesBefore : {0, 5}) {
        Object& sector = Object::Create("Sector");
        content::AddParkedVehicle(sector, {{2, 0, 60}}, VehicleCategory::SemiTruck);
        auto& marker = *sector.GetInChildren<StaticSpawnTrafficVehicle>();
        RunFrames(framesBefore + 1);
        marker.vehicleCategory = VehicleCategory::Bus;
        marker.Refresh();
        RunFrames(5);
        auto parked = town.traffic->spawnedStaticTrafficVehicles;
        // Entries of destroyed vehicles can still be in the list as null, so they are dropped from
        // this copy before counting.
        std::erase(parked, nullptr);
        ASSERT_EQ(parked.size(), 1u) << framesBefore;
        EXPECT_EQ(parked[0]->aiConfig.category, VehicleCategory::Bus) << framesBefore;
        EXPECT_EQ(parked[0]->vehicleContainer->Position(), (Vec3{2, 0, 60})) << framesBefore;
        sector.Destroy();
        RunFrames(2);
    }
}

TEST(RoadConnections, JoinPointsCloserThanTheRadiusAcrossCalls) {
    auto& traffic = Object::Create("Traffic").Add<TrafficManager>();
    auto& curve = Object::Create("Curve").Add<spline::Spline>();
    const auto add = [&](float x) {
        const Ref<spline::ControlPoint> point = curve.AddPoint({x, 0, 0});
        traffic.AddTrafficRoadConnections({point});
        return point;
    };
    // The points are 1 m apart and stay single. The next ones, at -0.5 and -0.25, lie within 0.5 m
    // of the first but at least 1.25 m from the other, so they join the first alone.
    const auto first = add(0), apart = add(1);
    EXPECT_FALSE(first->GetConnection() || apart->GetConnection());
    const auto second = add(-0.5f), third = add(-0.25f);
    ASSERT_TRUE(first->GetConnection());
    EXPECT_EQ(first->GetConnection()->ControlPoints(), (std::vector{first, second, third}));
}

TEST(SplineRenderer, TrimsTheLineUnlessNothingWouldRemainHidesItWhileDirtyAndKeepsItInWorldSpace) {
    Object& lane = Object::Create("Lane");
    auto& curve = lane.Add<spline::Spline>();
    curve.AddPoint({});
    curve.AddPoint({0, 0, 37.9f});
    auto& guide = lane.Add<SplineRenderer>();
    guide.lineRenderer = lane.Add<LineRenderer>();
    guide.lineRenderer->useWorldSpace = false;
    guide.offsetRange = {2, 3};
    RunFrames(2);
    // The offsets count points, not metres: of the 20 points on this curve, 2 are cut at one end
    // and 3 at the other.
    EXPECT_EQ(guide.lineRenderer->points.size(), 15u);
    EXPECT_EQ(Logged("world space"), 1);
    // Cutting 10 and 10 would leave none of the 20 points, so the line is drawn whole.
    guide.offsetRange = {10, 10};
    guide.Refresh();
    EXPECT_EQ(guide.lineRenderer->points.size(), 20u);
    curve.AddPoint({0, 0, 50});
    // Checked before the next frame: the change to the curve empties the line at once, and a later
    // frame draws it anew.
    EXPECT_TRUE(guide.lineRenderer->points.empty());

    // Switched to its own space between refreshes, the line is put back at the next frame, with a line each time.
    RunFrames(2);
    // The log count runs on from the 1 found above, so each switch must add exactly one message.
    for (const int switched : {2, 3}) {
        guide.lineRenderer->useWorldSpace = false;
        RunFrames();
        EXPECT_TRUE(guide.lineRenderer->useWorldSpace);
        EXPECT_EQ(Logged("world space"), switched);
    }
}

}  // namespace
