/*
 * Plays one city encounter from start to end: the player blocks a traffic vehicle, rams it, waits
 * for it to recover, then walks to a vehicle and gets in, which must replace the traffic.
 */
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

TEST(CityTrafficJourney, ThePlayerFindsTrafficCrashesIntoItAndRestartsItByGettingIntoAVehicle) {
    Launch({.scene = "3"}, [] {
        Play("wait 4");
        TrafficManager& traffic = *TrafficManager::Instance();
        EXPECT_GT(traffic.totalEnabledTrafficVehicles, 10);
        EXPECT_FALSE(traffic.spawnedStaticTrafficVehicles.empty());

        const Ref<TrafficVehicleAI> victim = StandInTheWay(traffic, 25);
        Play("hold Throttle");
        ASSERT_TRUE(RunUntil([&] { return victim->aiState.crashed; }, 10));
        // Taken at the moment of the crash, while the throttle is still held, to show that the
        // victim is then pushed along.
        const Vec3 stood = victim->vehicleContainer->Position();
        Play("wait 4\nrelease Throttle\nhold Handbrake\nwait 4");
        EXPECT_GT(Distance(victim->vehicleContainer->Position(), stood), 0.5f);
        EXPECT_TRUE(RunUntil([&] { return !victim->aiState.crashed; }, 15));

        Play("release Handbrake\ntap Exit\nwait 2");
        FindInScene<FPSController>()->transform().Rotate({0, 90, 0});
        Play("wait 1\ntap Interact\nwait 4");
        // The old victim must be gone while plenty of vehicles are enabled, so traffic was renewed
        // and not just kept.
        EXPECT_FALSE(victim);
        EXPECT_GT(traffic.totalEnabledTrafficVehicles, 10);
    });
}

}  // namespace
