/*
 * Opens the real maps and probes them with physics queries, a driven lap and the data of their
 * routes and places. The checks on EveryMap run once per map through its entry in Map, while those
 * on City cover its lanes, its outer wall and its gifts. Positions come from the map data and the
 * ground from the built scene, so the two are held against each other. The last test needs no
 * scene and works out positions along a small route.
 */
#include "content/maps/Maps.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/kit/road/Scenery.h"
#include "content/maps/city/CityPlan.h"
#include "content/traffic/LivingWorld.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"
#include "game/world-builder/Scripts/StaticSpawnWorld.h"
#include "packages/spline/Spline.h"
#include "packages/vehicle_physics/VehicleSetup.h"
#include "support/Autopilot.h"

using namespace engine;
using namespace content;
using namespace test;

namespace {

struct Map {
    std::string name;
    const MapData& (*data)();
    Light& (*add)(Scene&);
    std::string route;  // the one that the autopilot takes from the spawn
};

// Gives the city the same signature as the other maps' functions, so that it fits into Map, and
// adds the living world along with it.
Light& AddStreamedCity(Scene& scene) {
    AddLivingWorld(scene.Add("Living World"), Template(std::string(CityChunk)), false);
    return AddCity(scene);
}

const Map City{"City", CityData, AddStreamedCity, "Tour"};

void Open(const Map& map) {
    Scenes::Open([&](Scene& scene) { map.add(scene); });
    RunFrames(3);
}

void OpenWithEverySector(const Map& map) {
    Open(map);
    // Makes the spawners add their sectors now, so that scenery far from the spawn point is there
    // to be hit by the queries.
    for (const auto& spawner : FindAllInScene<Dorvu::StaticSpawnWorld>()) spawner->ForceAdd();
    RunFrames(3);
}

// Ground at that very height, and room for a car above it.
testing::AssertionResult IsDrivable(Vec3 point, float tolerance = 0.15f) {
    const auto where = fmt::format("({:.1f}, {:.2f}, {:.1f})", point.x, point.y, point.z);
    // Searches from 3 m above the point to 3 m below it. The first ground from above counts, so a
    // deck less than 3 m over a road is reported as the wrong height.
    const auto ground = Physics::Raycast({point + Vec3::Up * 3, Vec3::Down}, 6, {.layers = LayerBit(kit::GroundLayer)});
    if (!ground) return testing::AssertionFailure() << "no ground at " << where;
    if (std::abs(ground->point.y - point.y) > tolerance)
        return testing::AssertionFailure() << "the ground is at " << ground->point.y << " at " << where;
    // The sphere reaches from 0.1 m below the point to 2.1 m above it. It dips into the ground,
    // which is why only the scenery layer is asked.
    if (Physics::CheckSphere(point + Vec3::Up, 1.1f, {.layers = LayerBit(kit::SceneryLayer)}))
        return testing::AssertionFailure() << "something stands at " << where;
    return testing::AssertionSuccess();
}

class EveryMap : public testing::TestWithParam<Map> {};

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap,
                         testing::Values(City, Map{"DriftTrack", DriftTrackData, AddDriftTrack, "Lap"},
                                         Map{"RacingTrack", RacingTrackData, AddRacingTrack, "Lap"},
                                         Map{"Hangar", HangarData, AddHangar, "Lap"}),
                         [](const auto& info) { return info.param.name; });

TEST_P(EveryMap, RoutesAndPlacesLieOnClearGroundWithinTheMinimap) {
    const MapData& map = GetParam().data();
    OpenWithEverySector(GetParam());
    EXPECT_TRUE(Sprite::Find(map.minimap));
    EXPECT_TRUE(IsDrivable(map.spawn.position));
    for (const MapRoute& route : map.routes) {
        for (const Vec3 point : route.points) {
            ASSERT_TRUE(IsDrivable(point)) << route.name;
            ASSERT_TRUE(map.bounds.Contains(point.XZ())) << route.name;
        }
    }
    // The hangar's trailer stands in a well of its own size.
    const auto inWell = [&](Vec3 point) {
        const auto bay = std::ranges::find(map.places, "LoadingBay", &MapPlace::name);
        if (bay == map.places.end()) return false;
        // Turns the point into the bay's own axes, so the well of 2.8 by 9.2 m is tested correctly
        // however the bay is rotated. Maps without a bay have returned already.
        const Vec3 local = bay->pose.rotation.Inverse() * (point - bay->pose.position);
        return std::abs(local.x) < 1.4f && std::abs(local.z) < 4.6f;
    };
    for (const MapPlace& place : map.places) {
        for (int i = 0; i < 81; ++i) {
            // A grid of 9 by 9 points about the centre. Dividing -4 to 4 by 8.5 stops at 0.47 of
            // the size, just inside the edge: a place 10 m wide is probed out to 4.7 m.
            const Vec2 share = Vec2{i % 9 - 4.0f, i / 9 - 4.0f} / 8.5f;
            const Vec3 point = place.pose.position + place.pose.rotation * kit::OnGround(Scale(share, place.size));
            if (inWell(point)) continue;
            ASSERT_TRUE(IsDrivable(point)) << place.name;
        }
    }
}

TEST_P(EveryMap, TheAutopilotGetsRoundWithoutAJoltLong) {
    const MapData& map = GetParam().data();
    const MapRoute& route = map.Route(GetParam().route);
    Open(GetParam());
    const auto build = [](Object& root) {
        vehicle_physics::SetUpVehicle(root, {});
        root.SetTag("Player");
        root.SetLayer(8);
    };
    auto& car = *Build("Car", build, {.pose = map.spawn}).Get<vehicle_physics::VehicleController>();
    // The car comes to rest first. The velocity kept below starts at zero, so a car still dropping
    // would count as a jolt in the first frame.
    RunFor(1.5f);
    Autopilot& pilot = Autopilot::TakeOver(car);
    pilot.Follow(FindRoute(map.spawn));
    // The spawn need not lie at the route's beginning, so the lap is measured from here.
    const float start = pilot.Progress();
    float worstJolt = 0;
    Vec3 velocity;
    const bool lapped = RunUntil(
        [&] {
            const Vec3 now = car.body->Velocity();
            // exchange hands back the last frame's velocity while storing this one, so the
            // distance is the change within one frame.
            worstJolt = std::max(worstJolt, Distance(now, std::exchange(velocity, now)));
            return pilot.Progress() - start > route.Length();
        },
        400);
    EXPECT_TRUE(lapped) << pilot.Progress() - start << " m of " << route.Length();
    EXPECT_LT(worstJolt, 1);  // m/s in one frame
}

TEST(City, EveryLaneLiesOnRoadAndLeadsToAnother) {
    OpenWithEverySector(City);
    const auto roads = FindAllInScene<Dorvu::TrafficRoad>();
    // Guards the loops below, which would pass on a city with no roads.
    ASSERT_GT(roads.size(), 500u);
    std::vector<Vec3> starts;
    starts.reserve(roads.size());
    for (const auto& road : roads) starts.push_back(road->spline->PointAt(0));
    for (const auto& road : roads) {
        spline::Spline& curve = *road->spline;
        const Vec3 end = curve.PointAt(curve.Length());
        // A lane's end must meet the start of some lane within half a metre, or traffic would run
        // into a dead end there.
        EXPECT_TRUE(std::ranges::any_of(starts, [&](Vec3 start) { return Distance(start, end) < 0.5f; }))
            << road->object().Name();
        for (float metres = 0.5f; metres < curve.Length(); metres += 6) {
            for (const int offset : road->laneOffsets) {
                // Offsets are metres to the right of the curve, so a negative one lies on its
                // left.
                const Vec3 point = curve.PointAt(metres) + kit::RightOf(curve.HeadingAt(metres)) * offset;
                // Less than the kerb's height, so that a lane on the pavement fails.
                ASSERT_TRUE(IsDrivable(point, 0.11f)) << road->object().Name();
            }
        }
    }
}

TEST(City, IsWalledAllRoundAndHasGroundEverywhereWithin) {
    // Opened without forcing the sectors in: the ground and the outer wall have to be there from
    // the start.
    Open(City);
    const kit::Path& edge = city::Roads().Outside().outline;
    for (const Pose& pose : kit::Spread(edge, 3)) {
        // Looks level to the right of the outline's direction from 4 m up, so a gap in the wall or
        // a wall lower than that fails.
        EXPECT_TRUE(Physics::Raycast({pose.position + Vec3::Up * 4, pose.rotation * Vec3::Right}, 6))
            << pose.position.x << ", " << pose.position.z;
    }
    // 207 steps each way make about 43,000 points, and those outside the outline are skipped.
    for (float x = -730.3f; x < 735; x += 7.1f) {
        for (float z = -730.7f; z < 735; z += 7.1f) {
            if (!kit::Encloses(edge, {x, 0, z})) continue;
            // The ray ends 1 m below zero, so ground deeper than that counts as a hole.
            ASSERT_TRUE(Physics::Raycast({{x, 40, z}, Vec3::Down}, 41, {.layers = LayerBit(kit::GroundLayer)}))
                << x << ", " << z;
        }
    }
}

TEST(City, HasThirtyNineGiftsFarApart) {
    const std::vector<Pose> gifts = CityData().Poses("Gift");
    ASSERT_EQ(gifts.size(), 39u);
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        // Each pair is compared once, 741 in all for 39 gifts.
        for (std::size_t other = 0; other < i; ++other)
            EXPECT_GT(Distance(gifts[i].position, gifts[other].position), 60);
    }
}

TEST(MapRoute, GoesRoundALoopAndStopsAtTheEndsOfAnOpenRoute) {
    MapRoute route{"Square", {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}, true};
    // The loop is 40 m round, so 45 wraps to 5 on the first side and -5 wraps to 35, halfway along
    // the last one.
    EXPECT_EQ(route.PoseAt(45).position, (Vec3{0, 0, 5}));
    EXPECT_EQ(route.PoseAt(-5).position, (Vec3{5, 0, 0}));
    // The nearest point is (4, 0, 10): 10 m of the first side and 4 of the second.
    EXPECT_FLOAT_EQ(route.MetresTo({4, 0, 12}), 14);
    route.loop = false;
    // Opened, the route loses its closing side and is 30 m long; distances past either end stay at
    // that end.
    EXPECT_EQ(route.PoseAt(45).position, (Vec3{10, 0, 0}));
    EXPECT_EQ(route.PoseAt(-5).position, Vec3::Zero);
}

}  // namespace
