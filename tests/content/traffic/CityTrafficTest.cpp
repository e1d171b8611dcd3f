#include <gtest/gtest.h>

#include <set>

#include "content/kit/road/Scenery.h"
#include "content/maps/Maps.h"
#include "content/traffic/LivingWorld.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "game/traffic-system/Scripts/SplineRenderer.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "game/world-builder/Scripts/StaticSpawnWorld.h"
#include "packages/spline/Connection.h"
#include "packages/spline/Spline.h"
#include "support/Harness.h"
#include "support/TestTown.h"
#include "support/TrafficWatch.h"

using namespace engine;
using namespace Dorvu;
using namespace content;
using namespace test;

namespace {

// The stand-in for the player's car flies above the streets, so that traffic is left to itself.
class CityTraffic : public testing::Test {
protected:
    // In metres and metres per second.
    static constexpr float Altitude = 12, TourSpeed = 20;

    void SetUp() override {
        Scenes::Open([](Scene& scene) {
            AddCity(scene);
            AddLivingWorld(scene.Add("Living World"), Template(std::string(CityChunk)), true);
        });
        RunFrames(3);
        car = AddStandInCar(CityData().spawn.position + Vec3::Up * Altitude);
        // Raised only after the scene has run a few frames, so that whatever subscribes as it
        // starts up hears it. The three seconds that follow give traffic time to appear.
        SceneCarLoader::OnReadyCar.Raise(*car);
        RunFor(3);
    }
    void FlyTo(const Pose& pose) { car->transform().SetPose({pose.position + Vec3::Up * Altitude, pose.rotation}); }

    // Ahead of a camera behind the car, and not hidden by a building.
    int VehiclesInView() const {
        // The car flies at 12 m, so adding 3 - 12 puts the eye 3 m above the street, and 6 m
        // behind the car.
        const Vec3 eye = car->transform().Position() + Vec3::Up * (3 - Altitude) - car->transform().Forward() * 6;
        int seen = 0;
        for (const auto& vehicle : TrafficManager::Instance()->spawnedTrafficVehicles) {
            // Aims 1 m above the vehicle's origin, so that the line doesn't end at street level.
            const Vec3 line = vehicle->vehicleContainer->Position() + Vec3::Up - eye;
            // The cheap tests come first and spare most raycasts. The ray meets scenery alone, so
            // one vehicle doesn't hide another.
            seen += vehicle->object().IsActive() && line.Length() < 200 &&
                    Angle(line, car->transform().Forward()) < 45 &&
                    !Physics::Raycast({eye, line}, line.Length(), {LayerBit(kit::SceneryLayer)});
        }
        return seen;
    }

    // A multiset keeps duplicates, so a sector loaded twice makes the comparison fail; a plain set
    // would hide it.
    static std::multiset<std::string> LoadedSectors() {
        std::multiset<std::string> names;
        for (const auto& sector : FindAllInScene<SectorController>()) names.insert(sector->object().Name());
        return names;
    }

    Ref<Object> car;
};

TEST_F(CityTraffic, EveryLaneLiesOnTheRoadAndLeadsOnForAllThatItAdmits) {
    for (const auto& road : FindAllInScene<TrafficRoad>()) {
        SCOPED_TRACE(road->object().Name());
        for (float metres = 0; metres < road->spline->Length(); metres += 5) {
            const Pose pose = road->spline->PoseAt(metres);
            // The ray starts 3 m above the lane and reaches 3 m below it, so it finds ground that
            // is too high as well as too low.
            const auto ground =
                Physics::Raycast({pose.position + Vec3::Up * 3, Vec3::Down}, 6, {LayerBit(kit::GroundLayer)});
            ASSERT_TRUE(ground);
            ASSERT_NEAR(ground->point.y, pose.position.y, 0.1f) << metres;
        }
        const auto& end = road->spline->LastPoint()->GetConnection();
        ASSERT_TRUE(end);
        for (const auto category : {VehicleCategory::Car, VehicleCategory::Bus}) {
            // A way on is a point that begins its own spline, on a road open to this category.
            // Points in the middle or at the end of a spline don't count, as nobody can set off
            // from them.
            const auto leadsOn = [&](const Ref<spline::ControlPoint>& point) {
                return point == point->Owner().FirstPoint() && point->Owner().Get<TrafficRoad>()->Admits(category);
            };
            // A road closed to the category has nothing to prove. One that admits buses needs a
            // successor that does too, or a bus would be stranded at its end.
            EXPECT_TRUE(!road->Admits(category) || FindIf(end->ControlPoints(), leadsOn));
        }
    }
}

TEST_F(CityTraffic, RacingToAndFroOverSectorBordersNeitherLeaksNorLeavesAHole) {
    const Pose start = CityData().spawn;
    // Noted before the first pass; each pass ends at the same spot and must find the same sectors
    // again.
    const auto sectors = LoadedSectors();
    ASSERT_GT(sectors.size(), 4u);
    std::vector<int> parked;
    for (int pass = 0; pass < 12; ++pass) {
        for (int frame = 0; frame <= 120; ++frame) {
            // At 4 m a frame, 120 frames cover 480 m, which PingPong folds into 240 m out and 240
            // m back. The last frame is thus exactly at the start.
            FlyTo({start.position + Vec3::Forward * PingPong(frame * 4.0f, 240), start.rotation});
            RunFrames();
        }
        RunFrames(10);
        ASSERT_EQ(LoadedSectors(), sectors);
        parked.push_back(Count(TrafficManager::Instance()->spawnedStaticTrafficVehicles));
        // These containers hold objects only in passing, so a child left behind after the pass is
        // a leak.
        for (const char* holder : {"TRAFFIC", "CARGO"}) {
            EXPECT_EQ(
                FindObject(fmt::format("TEMPORARY {} SPAWNER CONTAINER", holder), Inactive::Include)->ChildCount(), 0);
        }
    }
    // Compares the twelfth pass with the first, so that even a small gain or loss per pass adds up
    // and shows.
    EXPECT_EQ(parked.back(), parked.front());
}

TEST_F(CityTraffic, ThePierIsThereOnlyNearTheWestShoreAndKeepsOnlyItsNearLights) {
    const auto pier = [] { return FindObject("CityPier(Clone)"); };
    // The second visit proves that the pier can be loaded again after it has been removed.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_FALSE(pier());
        FlyTo({{-715, 0, -85}});
        RunFrames(5);
        ASSERT_TRUE(pier());
        EXPECT_EQ(pier()->GetAllInChildren<Light>().size(), 2u);
        FlyTo(CityData().spawn);
        RunFrames(5);
    }
    // The check at the top of the loop covers the first departure, this one the second.
    EXPECT_FALSE(pier());
}

TEST_F(CityTraffic, AGuideLineRunsRoundTheRingRoadTheWayItIsRaced) {
    const MapRoute& ring = CityData().Route("Ring");
    float length = 0;
    for (const auto& guide : FindAllInScene<SplineRenderer>()) {
        const Pose start = guide->spline->PoseAt(0);
        // Compares headings where the guide starts, at the matching place on the ring. A guide
        // laid the wrong way round would be off by about 180 degrees.
        EXPECT_LT(Angle(start.rotation, ring.PoseAt(ring.MetresTo(start.position)).rotation), 20);
        EXPECT_TRUE(guide->lineRenderer->IsEnabled() && !guide->lineRenderer->points.empty());
        length += guide->spline->Length();
    }
    // The guides are separate pieces, so their lengths are added up; a fifth of the ring may go
    // without one.
    EXPECT_GT(length, 0.8f * ring.Length());
}

// A player who stays in one place lets queues build up that a touring one never sees.
TEST_F(CityTraffic, TenMinutesOfStandingByTheRingRoadLong) {
    FlyTo(CityData().Route("Ring").PoseAt(300));
    RunFor(10);
    TrafficWatch watch;
    // 3,000 looks, 0.2 s apart, make ten minutes.
    for (int look = 0; look < 10 * 60 * 5; ++look) {
        RunFor(0.2f);
        watch.Look();
    }
    EXPECT_TRUE(watch.IsSound() && watch.fewestVehicles >= 25 && watch.signalsPassed > 100) << watch.Summary();
}

TEST_F(CityTraffic, TwentyMinutesOfTouringLong) {
    const MapRoute& tour = CityData().Route("Tour");
    TrafficWatch watch;
    int crashes = 0, looks = 0, looksWithCompany = 0;
    TrafficManager::Instance()->vehicleEvents.onCrashedBefore.Subscribe(nullptr, [&](auto&, auto&) { ++crashes; });
    std::vector<int> objectsByLap;
    // 72,000 frames are 20 minutes at 60 a second, in which the car covers 24 km.
    for (int frame = 0; frame < 20 * 60 * 60; ++frame) {
        const float metres = frame * FrameSeconds * TourSpeed;
        // With n laps noted, the next is due at n + 1 times the tour's length. Counting at the
        // same place in each lap keeps the numbers comparable.
        if (metres >= (Count(objectsByLap) + 1) * tour.Length()) objectsByLap.push_back(ObjectCount());
        // The distance runs on past the end of the route, so this relies on PoseAt to carry it
        // round into the next lap.
        FlyTo(tour.PoseAt(15 + metres));
        RunFrames();
        // The car moves in each frame, but the costly looks are taken on every twelfth, again 0.2
        // s apart.
        if (frame % 12 != 0) continue;
        watch.Look();
        ++looks;
        looksWithCompany += VehiclesInView() > 0;
    }
    Log::Info("{}\n{} crashes; others in view {} % of the time; {} objects after the first lap, {} after the last",
              watch.Summary(), crashes, 100 * looksWithCompany / looks, objectsByLap.front(), objectsByLap.back());
    EXPECT_TRUE(watch.IsSound());
    EXPECT_TRUE(watch.laneChanges > 50 && watch.trailersSeen > 20);
    EXPECT_GE(watch.fewestVehicles, 25);
    EXPECT_GT(looksWithCompany, 0.9f * looks);
    // The first lap is the baseline, as traffic and sectors have filled up by then. From 10,000
    // objects, the last count must stay below 10,500.
    EXPECT_LT(objectsByLap.back(), objectsByLap.front() * 1.05f);
}

}  // namespace
