#include <algorithm>

#include "Journey.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/vehicle/walking/FPSController.h"
#include "packages/spline/Follower.h"
#include "packages/spline/Spline.h"
#include "support/TestTown.h"

using namespace engine;
using namespace Dorvu;
using namespace test;

namespace {

// Stands a waiting vehicle in the lane that the player is about to drive down.
TrafficVehicleAI& StandInTheWay(TrafficManager& traffic) {
    const Transform& player = traffic.managingPlayer->transform();
    const Vec3 spot = player.Position() + player.Forward() * 25;
    const auto gapTo = [&](const TrafficRoad& road) {
        spline::Spline& curve = *road.spline;
        return Distance(curve.PoseAt(curve.DistanceAt(curve.NearestParameter(spot))).position, spot);
    };
    const Ref<TrafficRoad> road = *std::ranges::min_element(
        *traffic.spawnableRoads, [&](const auto& a, const auto& b) { return gapTo(*a) < gapTo(*b); });
    road->laneOffsets = {road->laneOffsets.back()};

    traffic.ResetTrafficInRadius(spot, 100);
    const float metres = road->spline->DistanceAt(road->spline->NearestParameter(spot));
    TrafficVehicleAI& vehicle = PlaceVehicle("compact", *road, metres);
    vehicle.aiConfig.customSpeed = 0.1f;
    return vehicle;
}

TEST(CityTrafficJourney, ThePlayerFindsTrafficCrashesIntoItAndRestartsItByGettingIntoAVehicle) {
    Launch({.scene = "3"}, [] {
        Play("wait 4");
        TrafficManager& traffic = *TrafficManager::Instance();
        EXPECT_GT(traffic.totalEnabledTrafficVehicles, 10);
        EXPECT_FALSE(traffic.spawnedStaticTrafficVehicles.empty());

        const Ref<TrafficVehicleAI> victim = StandInTheWay(traffic);
        Play("hold Throttle");
        ASSERT_TRUE(RunUntil([&] { return victim->aiState.crashed; }, 10));
        const Vec3 stood = victim->vehicleContainer->Position();
        Play("wait 4\nrelease Throttle\nhold Handbrake\nwait 4");
        EXPECT_GT(Distance(victim->vehicleContainer->Position(), stood), 0.5f);
        EXPECT_TRUE(RunUntil([&] { return !victim->aiState.crashed; }, 15));

        Play("release Handbrake\ntap Exit\nwait 2");
        FindInScene<FPSController>()->transform().Rotate({0, 90, 0});
        Play("wait 1\ntap Interact\nwait 4");
        EXPECT_FALSE(victim);
        EXPECT_GT(traffic.totalEnabledTrafficVehicles, 10);
    });
}

}  // namespace
