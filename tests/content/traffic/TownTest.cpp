/*
 * Lets traffic run through a small grid town and fails if the watch finds trouble or too few turns
 * are made.
 */
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/TestTown.h"
#include "support/TrafficWatch.h"

using namespace test;

namespace {

TEST(Town, EveryKindOfJunctionKeepsFlowingForFiveMinutes) {
    TestTown town(GridPlan(), {0, 30, -70}, [](auto& traffic) { traffic.trafficSpawning.spawnArea = 600; });
    TrafficWatch watch;
    // 1,500 looks, 0.2 s apart, make the five minutes.
    for (int look = 0; look < 1500; ++look) {
        RunFor(0.2f);
        watch.Look();
    }
    EXPECT_TRUE(watch.IsSound()) << watch.Summary();
    EXPECT_GT(watch.turns, 50);
}

}  // namespace
