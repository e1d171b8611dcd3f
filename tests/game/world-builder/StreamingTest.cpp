#include <gtest/gtest.h>
#include <malloc.h>

#include "content/traffic/LivingWorld.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Loader.h"
#include "game/world-builder/MapSpawn.h"
#include "game/world-builder/Scripts/ChunkController.h"
#include "game/world-builder/Scripts/StaticSpawnWorld.h"
#include "support/Harness.h"
#include "support/TestTown.h"

using namespace engine;
using namespace Dorvu;
using namespace test;

namespace {

class Streaming : public testing::Test {
protected:
    static Template Sector(const std::string& name) {
        return {name, [](Object& root) { root.Add<SectorController>(); }};
    }
    static int Loaded(const std::string& name) { return Count(FindObjects(name + "(Clone)")); }

    // Its trigger is 100 m long, around x.
    static StaticSpawnWorld& AddSpawner(Object& owner, const Template& sector, float x) {
        content::AddStreamedSector(owner, sector, {x, 0, 7}, Bounds::Around({x, 0, 0}, {100, 50, 50}));
        // The call above has to leave a ChunkController on the owner and put the new spawner last
        // in its list, as both are used here unchecked.
        return *owner.Get<ChunkController>()->sectorSpawners.back();
    }
    void DriveTo(float x) {
        car.transform().SetPosition({x, 0, 0});
        RunFrames(3);
    }

    WorldBuilder& world = Object::Create("World").Add<WorldBuilder>();
    Object& chunk = Object::Create("Chunk");
    // Starts far short of the nearest trigger, which begins at x = -50, so the first stop inside
    // one is a real entry.
    Object& car = AddStandInCar({-500, 0, 0});
};

TEST_F(Streaming, ASharedSectorLivesFromItsFirstUseToItsLast) {
    int announced = 0, released = 0;
    world.worldEvents.onSectorInstantiatedAfter.Subscribe(nullptr, [&](auto&, auto&) { ++announced; });
    world.worldEvents.onSectorDestroyed.Subscribe(nullptr, [&](auto&) { ++released; });
    AddSpawner(chunk, Sector("A"), 0);
    AddSpawner(chunk, Sector("A"), 80);
    // The triggers span -50 to 50 and 30 to 130. Stop 40 is inside both and 100 only in the
    // second, so one instance must survive the handover. At 200 the last use ends, and going back
    // to 0 loads afresh, which makes two announcements and one release.
    for (const auto& [x, loaded] : {std::pair{0, 1}, {40, 1}, {100, 1}, {200, 0}, {0, 1}}) {
        DriveTo(static_cast<float>(x));
        EXPECT_EQ(Loaded("A"), loaded) << x;
    }
    // The car ends inside the first trigger only, yet the sector is expected at the second
    // spawner's position.
    EXPECT_EQ(FindObject("Chunk/A(Clone)")->transform().Position(), (Vec3{80, 0, 7}));
    EXPECT_TRUE(announced == 2 && released == 1);
}

TEST_F(Streaming, LeavingReleasesExactlyThatChunksSectorOfThatName) {
    AddSpawner(chunk, Sector("Sector_10"), 0);
    AddSpawner(Object::Create("Other"), Sector("Sector_1"), 10);
    AddSpawner(chunk, Sector("Sector_1"), 80);
    // At 40 the car is inside all three triggers, and back at 0 it has left only the chunk's
    // Sector_1. That name is the start of Sector_10 and is also used under Other, so the release
    // must match both the owner and the whole name.
    for (const float x : {0, 40, 0}) DriveTo(x);
    EXPECT_TRUE(FindObject("Chunk/Sector_10(Clone)") && FindObject("Other/Sector_1(Clone)"));
    EXPECT_FALSE(FindObject("Chunk/Sector_1(Clone)"));
}

TEST_F(Streaming, ADestroyedSpawnerGivesBackOnlyTheUsesThatItHolds) {
    StaticSpawnWorld &left = AddSpawner(chunk, Sector("A"), 0), &held = AddSpawner(chunk, Sector("A"), 80);
    left.releaseCacheOnDestroy = held.releaseCacheOnDestroy = true;
    for (const float x : {0, 40, 100}) DriveTo(x);
    // By x = 100 the car has left this spawner's trigger and its use is already given back. Giving
    // it back again on destruction would take away the sector that the other spawner still holds.
    left.object().Destroy();
    RunFrames(2);
    EXPECT_EQ(Loaded("A"), 1);
    held.object().Destroy();
    RunFrames(2);
    EXPECT_EQ(Loaded("A"), 0);
}

TEST_F(Streaming, AChunkThatIsGoneLeavesNothingBehind) {
    const auto visit = [&] {
        Object& town = Object::Create("Town");
        AddSpawner(town, Sector("A"), 0);
        DriveTo(0);
        town.Destroy();
        // Returns the car to its start, so the next visit enters the trigger anew, and runs the
        // frames in which the destroyed town goes away.
        DriveTo(-500);
    };
    const auto heapInUse = [] { return mallinfo2().uordblks; };
    // The first visits let allocations that happen only once settle before the heap is measured.
    for (int i = 0; i < 20; ++i) visit();
    const std::size_t settled = heapInUse();
    for (int i = 0; i < 300; ++i) visit();
    // Over 300 visits this allows about 27 bytes each, so a steady leak of even one small block
    // per visit goes over the limit.
    EXPECT_LT(heapInUse(), settled + 8192);
}

TEST_F(Streaming, PhysicsGoesOnAfterALoadThatIsSlowFailsOrIsNoLongerWanted) {
    AddSpawner(chunk, Template("missing"), 0);
    DriveTo(0);
    EXPECT_TRUE(Physics::IsSimulating());

    StaticSpawnWorld& slow = AddSpawner(chunk, Sector("A"), 500);
    slow.synchronous = false;
    // The car is at 0, outside this trigger, so only the direct call starts the load. Physics
    // stands still while it is pending, and the removal comes before any frame has run.
    slow.ForceAdd();
    EXPECT_FALSE(Physics::IsSimulating());
    slow.RemoveUniqueSector();
    RunFrames(5);
    EXPECT_TRUE(Physics::IsSimulating());
    // Inactive objects are included, so an instance that was made late and merely hidden would
    // also fail the test.
    EXPECT_FALSE(FindObject("A(Clone)", Inactive::Include));
}

TEST_F(Streaming, ARemovalReleasesWhatTheLoaderMadeLeavesAloneWhatItDidNotAndAlwaysCallsBack) {
    const Ref<Object> first = Loader::Instantiate(Sector("B")).Result(),
                      last = Loader::Instantiate(Sector("C")).Result();
    const Ref<Object> gone = Loader::Instantiate(Sector("D")).Result();
    Loader::ReleaseInstance(gone);
    bool listDone = false, strangerDone = false;
    // The entries that need no release stand between two that do, so a removal that stopped at one
    // of them would leave the last instance alive.
    world.RemoveMultiple({first, chunk, nullptr, gone, last}, [&] { listDone = true; });
    world.RemoveSingle(chunk, [&] { strangerDone = true; });
    RunFrames();
    EXPECT_TRUE(listDone && strangerDone);
    EXPECT_TRUE(!first && !last);
    EXPECT_FALSE(chunk.IsDoomed());
}

TEST_F(Streaming, AnAutomaticChunkIsPlacedAndLendsTrafficItsRoads) {
    auto& traffic = Object::Create("Traffic").Add<TrafficManager>();
    const Template next("Next", [](Object& root) {
        content::BuildLanes(root, StraightPlan(100, 1));
        root.Get<ChunkController>()->roads[0].spawnable = true;
        root.Get<ChunkController>()->roads[1].road->roadOrientation = TrafficRoad::RoadOrientation::StartToEnd;
        AddSpawner(root, Sector("A"), 0);
    });
    Object& gate = Build("Gate", [&](Object& root) {
        root.transform().SetLocalPosition({0, 0, 900});
        auto& spawner = root.Add<StaticSpawnWorld>();
        spawner.addAutomatically = spawner.addSectorsAutomatically = spawner.releaseCacheOnDestroy = true;
        spawner.chunkAssetReference = next;
    });
    RunFrames();
    // The spawner stands at z = 900 and the sector at 7 within its chunk, hence 907.
    EXPECT_EQ(FindObject("A(Clone)")->transform().Position(), (Vec3{0, 0, 907}));
    EXPECT_TRUE(traffic.spawnableRoads->size() == 1 && traffic.playerRespawnRoads->size() == 1);
    gate.Destroy();
    RunFrames(2);
    EXPECT_TRUE(traffic.spawnableRoads->empty() && traffic.playerRespawnRoads->empty());
}

TEST_F(Streaming, AChunkTriggerLoadsAheadAndReleasesBehind) {
    const Template plain("Stretch", [](Object& root) { root.Add<ChunkController>(); });
    const Ref<Object> behind = world.AddSingle(plain, true).Result();
    StaticSpawnWorld& spawner = AddSpawner(chunk, {}, 0);
    spawner.spawnType = StaticSpawnWorld::SpawnType::Chunk;
    spawner.AddChunkWithTrigger(plain, true, {});
    spawner.destroyChunkOnExit = behind->Get<ChunkController>();
    spawner.ownerChunk->nextChunkSpawner = spawner.ownerChunk->previousChunkSpawner = spawner;
    // Entering adds a second Stretch to the one loaded beforehand. Leaving must remove that
    // earlier one, set as destroyChunkOnExit, and keep the new one.
    DriveTo(0);
    EXPECT_EQ(Loaded("Stretch"), 2);
    DriveTo(200);
    EXPECT_TRUE(Loaded("Stretch") == 1 && !behind);
}

TEST_F(Streaming, TheMapStartTakesItsChunkAlongEvenOneStillLoading) {
    // With 0 frames the map is destroyed before its base chunk has appeared, and the three frames
    // afterwards would reveal a load that finished without its owner.
    for (const int frames : {0, 3}) {
        Object& map = Build("Map", [](Object& root) { root.Add<MapSpawn>().baseChunk = Sector("Base"); });
        RunFrames(frames);
        EXPECT_EQ(Loaded("Base"), frames > 0);
        map.Destroy();
        RunFrames(3);
        EXPECT_EQ(Loaded("Base"), 0);
    }
}

}  // namespace
