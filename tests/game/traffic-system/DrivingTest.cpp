/*
 * Drives traffic vehicles through small towns and checks how they keep speed, queue, overtake,
 * signal, give way, obey lights, crash, pull trailers and change their level of detail. A typical
 * test builds a street plan, clears it of traffic, places vehicles on named roads and steps game
 * time until a state is reached or a wait runs out. ResetVehicle sends a vehicle back to the pool,
 * and a later Place can take the same one up again, which is how leftovers from an earlier drive
 * are found. In the one-lane straight plan the lane named There runs towards +z at x = 2, and many
 * expected positions rest on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/traffic-system/Scripts/TrafficAudioController.h"
#include "game/traffic-system/Scripts/TrafficIntersection.h"
#include "game/traffic-system/Scripts/TrafficLights.h"
#include "game/traffic-system/Scripts/TrafficVehiclesBuilder.h"
#include "game/world-builder/Scripts/CargoInfo.h"
#include "packages/spline/Follower.h"
#include "packages/spline/Spline.h"
#include "support/Harness.h"
#include "support/TestTown.h"

using namespace engine;
using namespace Dorvu;
using namespace test;

namespace {

constexpr std::string_view There = "Street 0 There", CrashError = "Please enable a vehicle physics package!";

// Reads the container's place and not that of the vehicle's own object. A test that needs the two
// to agree has to compare them, as the first crash test does after reusing a wreck.
Vec3 PlaceOf(const TrafficVehicleAI& vehicle) {
    return vehicle.vehicleContainer->Position();
}

// The first lamp speaks for its whole group, so the group must not be empty.
bool IsLit(const AILights::Lamps& lamps) {
    return lamps.at(0)->IsEnabled();
}

// With nobody on the streets, and a ring that covers them all.
TestTown EmptyTown(const content::StreetPlan& plan) {
    TestTown town(plan, {0, 30, 0}, [](TrafficManager& traffic) { traffic.trafficSpawning.spawnArea = 2000; });
    town.Empty();
    return town;
}

// Streets 0 to 3 arrive from the south, west, north and east.
content::StreetPlan Crossroads(bool lights) {
    // Junction 4 is the centre and the one that may have lights; junctions 0 to 3 are the outer
    // ends of the arms.
    content::StreetPlan plan{.junctions = {{}, {}, {}, {}, {lights}}};
    for (int arm = 0; arm < 4; ++arm) {
        const Vec3 out = Quat::Euler(0, 90.0f * arm, 0) * Vec3::Back;
        // Each arm runs from 160 m out to 13 m before the centre. For arm 1 the turn of 90 degrees
        // takes Back, which is -z, to -x, so that street arrives from the west.
        plan.streets.push_back({.from = arm, .to = 4, .centreLine = {out * 160, out * 13}});
    }
    return plan;
}

// Reserves the connecting roads of the other directions for trams. The tests that call it place
// sedans and vans, which are then left with one way through the junction. It changes roads found
// in the scene, so the town must exist first.
void AllowOnly(Direction direction) {
    for (const auto& road : FindAllInScene<TrafficRoad>()) {
        if (road->isConnection && road->direction != direction)
            road->specialVehicleCategories = {VehicleCategory::Tram};
    }
}

TEST(Driving, KeepsTheLimitAndHeedsPauseForcedBrakeAndAHoldAtTheEnd) {
    TestTown town = EmptyTown(StraightPlan(700, 1));
    TrafficVehicleAI& car = town.Place("sedan", There, 0);
    RunFor(20);
    EXPECT_NEAR(car.SpeedInKph(), 50.5f, 5);
    EXPECT_NEAR(PlaceOf(car).x, 2, 0.01f);
    EXPECT_NEAR(car.aiAudio.audioController->engineAudioSource->volume, 0.5f, 0.01f);

    town.traffic->enablePause = true;
    // One frame lets the pause take effect before the place is noted. After that the comparison is
    // exact, so the slightest creep would fail it.
    RunFrames();
    const Vec3 paused = PlaceOf(car);
    RunFor(1);
    EXPECT_EQ(PlaceOf(car), paused);
    town.traffic->enablePause = false;
    town.traffic->enableForcedBrake = true;
    RunFor(2);
    EXPECT_TRUE(car.SpeedInKph() == 0 && IsLit(car.aiLights.brakeLights));
    town.traffic->enableForcedBrake = false;

    town.Road("Street 0 There Approach").waitSecondsAtEnd = 2;
    // The car has just stood still under the forced brake, so low speed alone would end this wait
    // at once. The condition on z makes it wait for the stop at the end of the street.
    ASSERT_TRUE(RunUntil([&] { return PlaceOf(car).z > 670 && car.SpeedInKph() < 1; }));
    EXPECT_GT(PlaceOf(car).z, 693);
    EXPECT_TRUE(RunUntil([&] { return car.currentTrafficRoad->isConnection; }, 10));
}

TEST(Driving, AQueueFormsBehindThePlayerWhoIsWarnedAndNotForgottenAfterAReset) {
    TestTown town = EmptyTown(StraightPlan(400, 1));
    town.traffic->vehicleAlert.alertWithHornOverFlash = 1;
    int horns = 0;
    town.traffic->vehicleEvents.onHornAlert.Subscribe(nullptr, [&](auto&) { ++horns; });
    town.car->transform().SetPosition({2, 0, 200});
    TrafficVehicleAI &first = town.Place("sedan", There, 60), &second = town.Place("bus", There, 10);
    ASSERT_TRUE(RunUntil([&] { return horns > 0; }));
    EXPECT_TRUE(first.aiAudio.audioController->hornAudioSource->IsPlaying());
    RunFor(25);
    EXPECT_TRUE(first.aiState.parked && second.aiState.parked);
    // Gaps are measured from middle to middle. With the player at z = 200 the sedan should stand
    // near 193, and the bus about 10.5 m behind it, near 182.5.
    EXPECT_NEAR(200 - PlaceOf(first).z, 7, 1);
    EXPECT_NEAR(PlaceOf(first).z - PlaceOf(second).z, 10.5f, 1.5f);

    first.ResetVehicle();
    RunFor(1);
    EXPECT_GT(second.SpeedInKph(), 3);
    second.ResetVehicle();
    town.car->transform().SetPosition({0, 30, 0});
    // Leaves Place this one vehicle to draw, so the sedan that has queued and hooted drives again.
    // The player is out of the way by now, and a horn would mean that something about the old
    // queue outlived the reset.
    town.traffic->disabledTrafficVehicles = {first};
    town.Place("sedan", There, 0);
    horns = 0;
    RunFor(35);
    EXPECT_EQ(horns, 0);
}

TEST(Driving, OvertakesASlowerVehicleWithSignalsAndReturns) {
    TestTown town = EmptyTown(StraightPlan(1200, 2));
    TrafficVehicleAI &slow = town.Place("van", There, 150), &fast = town.Place("sedan", There, 0);
    slow.aiConfig.customSpeed = 15;
    RunFor(0.1f);
    for (TrafficVehicleAI* vehicle : {&slow, &fast}) vehicle->WarnTrafficVehicleInFront(true);
    ASSERT_TRUE(RunUntil([&] { return fast.aiState.overtaking; }));
    EXPECT_TRUE(RunUntil([&] { return IsLit(fast.aiLights.leftSignalLights); }, 1));
    ASSERT_TRUE(RunUntil([&] { return PlaceOf(fast).z > PlaceOf(slow).z; }, 15));
    // The vehicle overtakes on the left, towards the middle of the road. Its own lane is at x = 6,
    // where it must be again at the end, so x below 3 means that it passes in the other lane.
    EXPECT_LT(PlaceOf(fast).x, 3);
    EXPECT_TRUE(RunUntil([&] { return IsLit(fast.aiLights.rightSignalLights); }, 15));
    // Gives the vehicle time to finish the move back, after which both signals must be dark.
    RunFor(8);
    EXPECT_NEAR(PlaceOf(fast).x, 6, 0.01f);
    EXPECT_FALSE(IsLit(fast.aiLights.leftSignalLights) || IsLit(fast.aiLights.rightSignalLights));
}

TEST(Driving, SignalsATurnUntilItIsDoneAndNoLampStaysOnInThePool) {
    TestTown town = EmptyTown(Crossroads(false));
    AllowOnly(Direction::Right);
    std::vector<Vec3> signalled;
    // Notes the car's place each time a right signal goes on. The first entry shows where
    // signalling began and the last where it ended, so the list must not be empty when they are
    // read.
    town.traffic->vehicleEvents.onSignalingChanged.Subscribe(nullptr, [&](auto& vehicle, Direction side, bool on) {
        if (on && side == Direction::Right) signalled.push_back(PlaceOf(vehicle));
    });
    TrafficVehicleAI& car = town.Place("sedan", There, 80);
    ASSERT_TRUE(RunUntil([&] { return PlaceOf(car).x > 100; }));
    ASSERT_FALSE(signalled.empty());
    EXPECT_LT(signalled.front().z, -20);
    // The road out begins at x = 13, and signalling is expected to last for the first 35% of its
    // length.
    EXPECT_NEAR(signalled.back().x, 13 + 0.35f * town.Road("Street 3 Back").spline->Length(), 1);

    TrafficVehicleAI& other = town.Place("van", There, 80);
    ASSERT_TRUE(RunUntil([&] { return IsLit(other.aiLights.rightSignalLights); }));
    other.FlashLights();
    ASSERT_TRUE(RunUntil([&] { return IsLit(other.aiLights.flashLights); }, 1));
    other.ResetVehicle();
    // No frame runs between the reset and this check, so the lamps must go out within ResetVehicle
    // itself.
    EXPECT_FALSE(IsLit(other.aiLights.rightSignalLights) || IsLit(other.aiLights.flashLights));
}

TEST(Junction, LetsOneArmCrossAtATimeAndOpensAgainWhenThatVehicleGoesInside) {
    TestTown town = EmptyTown(Crossroads(false));
    AllowOnly(Direction::Straight);
    TrafficIntersection& junction = *FindInScene<TrafficIntersection>();
    TrafficVehicleAI &south = town.Place("sedan", There, 110), &west = town.Place("van", "Street 1 There", 100);
    ASSERT_TRUE(RunUntil([&] { return junction.totalVehicles == 2; }));
    ASSERT_EQ(junction.allowedVehicle, &south);
    EXPECT_TRUE(west.aiState.braking && south.currentTrafficRoad->isConnection);

    // Takes away the vehicle that has the right of way while it is crossing. If it stayed counted
    // or allowed, the junction would remain closed and the van would not get across within the 12
    // s.
    south.ResetVehicle();
    EXPECT_EQ(junction.totalVehicles, 1);
    EXPECT_TRUE(RunUntil([&] { return PlaceOf(west).x > 30; }, 12));
    EXPECT_TRUE(junction.totalVehicles == 0 && !junction.allowedVehicle);
}

// Calls the sensor handlers by hand: Stop with the other vehicle's sensor makes this one give way,
// and Move ends it. The two stand on different streets, far apart, so their own sensors do not
// interfere.
TEST(Junction, GivingWayLastsUntilTheOtherVehicleGoesAndNeverStartsForAParkedOne) {
    TestTown town = EmptyTown(Crossroads(false));
    TrafficVehicleAI& yielding = town.Place("sedan", There, 10);
    TrafficVehicleAI& other = town.Place("van", "Street 2 Back", 10);
    RunFor(0.2f);
    Collider& sensor = *other.aiSensors.frontSensor->GetInChildren<Collider>();
    yielding.Stop(sensor, nullptr);
    ASSERT_TRUE(yielding.aiState.braking);
    // Braking brings the other vehicle to a stand, and it then counts as parked. That alone must
    // not release a vehicle that is already giving way.
    other.aiState.braking = true;
    ASSERT_TRUE(RunUntil([&] { return other.aiState.parked; }, 5));
    RunFor(1);
    EXPECT_TRUE(yielding.aiState.braking);
    yielding.Move(sensor, nullptr);
    EXPECT_FALSE(yielding.aiState.braking);

    // Against a vehicle that is already parked the same call has no effect, since waiting for one
    // that may stay where it is could last without end.
    yielding.Stop(sensor, nullptr);
    EXPECT_FALSE(yielding.aiState.braking);
    other.aiState.braking = false;
    ASSERT_TRUE(RunUntil([&] { return !other.aiState.parked; }, 5));
    yielding.Stop(sensor, nullptr);
    EXPECT_TRUE(yielding.aiState.braking);
    // A vehicle that goes back to the pool sends no Move afterwards, so the reset itself has to
    // release the one that waits for it.
    other.ResetVehicle();
    EXPECT_FALSE(yielding.aiState.braking);
}

TEST(TrafficLights, ChangeOnTimeAndHoldVehiclesAtRed) {
    TestTown town = EmptyTown(Crossroads(true));
    const auto& groups = FindInScene<TrafficLights>()->lightGroups;
    // Groups follow the order of the arms, so index 3 belongs to street 3, which arrives from the
    // east.
    const auto& east = groups[3].lights[0].properties;
    TrafficVehicleAI& car = town.Place("sedan", "Street 3 There", 110);
    ASSERT_TRUE(RunUntil([&] { return east.yellow->IsActive(); }));
    // Yellow first shows together with red, just before green. This moment is the zero of the
    // times below.
    const float announced = Time::Now();
    EXPECT_TRUE(car.aiState.parked && east.red->IsActive() && east.greenPedestrian->IsActive());
    // The car drives towards -x, so its front is half a length below its centre. It should stand
    // within 2 m of x = 15, which is 2 m before the arm ends at 13.
    EXPECT_NEAR(PlaceOf(car).x - car.vehicleCollider->Size().z / 2, 13 + 2, 2);

    // Counts from the first yellow and not from the lamp before: green at 2, yellow at 10 and red
    // at 12 mean 8 s of green and 2 s of yellow. The calls must follow the order of the lamps. If
    // one stays dark, the wait runs out and the number is wrong.
    const auto secondsUntil = [&](const Ref<Object>& lamp) {
        RunUntil([&] { return lamp->IsActive(); });
        return RoundToInt(Time::Now() - announced);
    };
    EXPECT_EQ(secondsUntil(east.green), 2);
    EXPECT_EQ(secondsUntil(east.yellow), 10);
    EXPECT_EQ(secondsUntil(east.red), 12);
    EXPECT_LT(PlaceOf(car).x, 5);
}

// Sends the player's car into the back of it.
TrafficVehicleAI& AimAtSlowVehicle(TestTown& town) {
    TrafficVehicleAI& victim = town.Place("sedan", There, 100);
    victim.aiConfig.customSpeed = 5;
    // Same lane, 20 m behind. At 20 m/s against 5 km/h, or 1.4 m/s, the gap closes in about a
    // second, well within the 3 s that callers wait.
    town.car->transform().SetPosition({2, 0, 80});
    town.car->Get<Rigidbody>()->SetVelocity({0, 0, 20});
    return victim;
}

TEST(Crash, LeavesAFreeWreckThatSmokesLetsThePlayerThroughAndIsCleared) {
    TestTown town = EmptyTown(StraightPlan(400, 1));
    TrafficVehicleAI& victim = AimAtSlowVehicle(town);
    ASSERT_TRUE(RunUntil([&] { return victim.aiState.crashed; }, 3));
    EXPECT_EQ(Logged(CrashError), 1);
    const Vec3 struck = PlaceOf(victim);
    town.car->Get<Rigidbody>()->SetVelocity({0, 0, 10});
    EXPECT_TRUE(RunUntil([&] { return IsLit(victim.aiLights.leftSignalLights); }, 1));
    // From here the waits add up to 5.5, 10.5 and 15.5 s, plus up to 1 s spent on the lamps. At
    // the first the wreck still collides with the player, at the second it excludes the player's
    // layers, and at the third it is switched off.
    RunFor(5.5f);
    EXPECT_GT(PlaceOf(victim).z, struck.z + 1);
    EXPECT_NEAR(PlaceOf(victim).y, 0, 0.1f);
    EXPECT_TRUE(victim.crashEffect->object().IsActive());
    EXPECT_EQ(victim.vehicleBody->ExcludeLayers(), 0u);
    RunFor(5);
    EXPECT_EQ(victim.vehicleBody->ExcludeLayers(), town.traffic->tagsAndLayers.playerLayers);
    RunFor(5);
    ASSERT_FALSE(victim.object().IsActive());

    // Makes Place take up the former wreck. It must drive as before the crash, with a kinematic
    // body and its container back at the place of its object.
    town.traffic->disabledTrafficVehicles = {victim};
    town.Place("sedan", There, 10);
    RunFor(5);
    EXPECT_TRUE(victim.vehicleBody->IsKinematic() && victim.SpeedInKph() > 3);
    EXPECT_LT(Distance(PlaceOf(victim), victim.transform().Position()), 0.01f);
}

// A wreck's timers stop with it. One that is switched off and on again, as its whole street may be, still lets the
// player through and goes at the times counted from its crash.
TEST(Crash, AWreckSwitchedOffAndOnAgainStillGoesFifteenSecondsAfterItsCrash) {
    AllowError(std::string(CrashError));
    TestTown town = EmptyTown(StraightPlan(400, 1));
    TrafficVehicleAI& victim = AimAtSlowVehicle(town);
    ASSERT_TRUE(RunUntil([&] { return victim.aiState.crashed; }, 3));
    const float crashed = Time::Now();
    RunFor(6);
    // Takes the wreck out of play from 6 to 7 s after the crash. With removal due at 15 s, a timer
    // that started afresh would end at 22 s and one that merely resumed at 16 s, both far outside
    // the tolerance of 0.1 s.
    town.traffic->object().SetActive(false);
    RunFor(1);
    town.traffic->object().SetActive(true);
    // The result can be ignored, because a wait that runs out shows in the elapsed time checked
    // next.
    RunUntil([&] { return victim.vehicleBody->ExcludeLayers() != 0u; }, 10);
    EXPECT_NEAR(Time::Now() - crashed, TrafficVehicleAI::DRIVE_THROUGH_AFTER_SECONDS, 0.1f);
    RunUntil([&] { return !victim.object().IsActive(); }, 10);
    EXPECT_FALSE(victim.object().IsActive());
    EXPECT_NEAR(Time::Now() - crashed, TrafficVehicleAI::REMOVE_AFTER_SECONDS, 0.1f);
}

// A listener may stop both at the crash and give them their motion back later, also when the wreck is gone by then.
TEST(Crash, GivesAListenerTheMeansToGiveBothTheirMotionBack) {
    TestTown town = EmptyTown(StraightPlan(400, 1));
    AllowError(std::string(CrashError));
    Action restore;
    Vec3 playerAtCrash;
    town.traffic->vehicleEvents.onCrashed.Subscribe(nullptr, [&](TrafficVehicleAI&, Object& other, Action motion) {
        playerAtCrash = other.Get<PlayerInTraffic>()->currentVelocity;
        restore = std::move(motion);
    });
    TrafficVehicleAI& victim = AimAtSlowVehicle(town);
    ASSERT_TRUE(RunUntil([&] { return restore != nullptr; }, 3));
    Rigidbody &wreck = *victim.vehicleBody, &player = *town.car->Get<Rigidbody>();
    // Stops both bodies, as a listener might, so that any motion seen after the call to restore
    // must come from it.
    wreck.SetVelocity({});
    player.SetVelocity({});
    restore();
    EXPECT_EQ(player.Velocity(), playerAtCrash);
    // 5 km/h is about 1.4 m/s, the speed at which the wreck was driving; the tolerance leaves no
    // room for the 20 m/s of the car that hit it.
    EXPECT_NEAR(wreck.Velocity().z, 5 / 3.6f, 0.5f);

    victim.object().Destroy();
    RunFrames();
    // Nothing is compared here. The wreck no longer exists, and the call simply has to return.
    restore();
}

TEST(Crash, IsHeardByEveryPlayerButOneThatHasBeenDestroyed) {
    TestTown town = EmptyTown(StraightPlan(400, 1));
    AddStandInCar({50, 30, 0});
    AddStandInCar({-50, 30, 0}).Destroy();
    TrafficVehicleAI& victim = AimAtSlowVehicle(town);
    ASSERT_TRUE(RunUntil([&] { return victim.aiState.crashed; }, 3));
    EXPECT_EQ(Logged(CrashError), 2);
}

// A hard crash into a truck and its trailer, from `heading` degrees off the truck's own, at a point `along` metres
// before its middle.
struct TruckCrash {
    // A heading of 0 would hit from behind, 180 is head on, and -90 moves towards the truck's
    // left, so it strikes the right side. Negative values of along lie behind the truck's middle,
    // towards the hitch and the trailer.
    float kmh, heading, along;
};

class TruckAndTrailerCrash : public testing::TestWithParam<TruckCrash> {};

TEST_P(TruckAndTrailerCrash, LeavesBothOnTheGroundBesideTheRoad) {
    constexpr float Lead = 0.5f;  // s before the impact
    const TruckCrash crash = GetParam();
    TestTown town = EmptyTown(StraightPlan(600, 1));
    AllowError(std::string(CrashError));
    // Equal weights let either trailer be drawn, and the possibility of 1 set below makes sure
    // that there is one.
    town.traffic->trafficTrailers.At(VehicleCategory::SemiTruck).possibilities = {1, 1};
    TrafficVehicleAI& tractor = town.Place("semi", There, 150);
    tractor.aiConfig.trailerPossibility = 1;
    tractor.aiConfig.customSpeed = 30;
    RunFor(4);
    const Ref<TrafficVehicleAI> trailer = tractor.trailer;
    ASSERT_TRUE(trailer);

    const Transform& truck = *tractor.vehicleContainer;
    // Aims where the chosen point will be after the lead time. At 30 km/h the truck covers 8.3 *
    // 0.5 = 4.2 m until then, and a car at 90 km/h has to start 12.5 m back from the impact.
    const Vec3 impact = truck.Position() + truck.Forward() * (crash.along + tractor.SpeedInKph() / 3.6f * Lead);
    const Vec3 heading = Quat::Euler(0, crash.heading, 0) * truck.Forward();
    const float speed = crash.kmh / 3.6f;
    Rigidbody& car = *town.car->Get<Rigidbody>();
    car.useGravity = true;
    town.car->transform().SetPose({impact - heading * speed * Lead, Quat::LookRotation(heading)});
    car.SetVelocity(heading * speed);

    // The trailer's origin lies above the ground, so its height at the start is taken off later.
    // Both vehicles then measure their rise from 0.
    const float hitchHeight = trailer->transform().Position().y;
    float rise = 0, aside = 0;
    // Ends a second before the wrecks are due to be removed, so that the places read are still
    // those of the wrecks.
    for (float seconds = 0; seconds < TrafficVehicleAI::REMOVE_AFTER_SECONDS - 1; seconds += FrameSeconds) {
        RunFrames();
        for (const Vec3 place : {PlaceOf(tractor), trailer->transform().Position() + Vec3::Down * hitchHeight}) {
            rise = std::max(rise, place.y);
            // The road's middle is at x = 0 and the truck starts in the lane at x = 2, so part of
            // this distance is there from the beginning.
            aside = std::max(aside, std::abs(place.x));
        }
    }
    Log::Info("{} km/h from {} degrees at {} m: rose {:.2f} m, went {:.1f} m aside", crash.kmh, crash.heading,
              crash.along, rise, aside);
    EXPECT_LT(rise, 1.5f);
    EXPECT_LT(aside, 8);
}

// Into the cab, the hitch and the trailer, from the side, head on, at a slant and from behind.
INSTANTIATE_TEST_SUITE_P(Crash, TruckAndTrailerCrash,
                         testing::Values(TruckCrash{90, -90, 1.5f}, TruckCrash{140, -90, -1.6f},
                                         TruckCrash{120, 90, -1.6f}, TruckCrash{60, -135, 2.5f},
                                         TruckCrash{130, 180, 0}, TruckCrash{110, -45, -1.6f}, TruckCrash{100, -90, -6},
                                         TruckCrash{160, -120, -0.5f}));

// In busy streets, every few seconds the player's car is thrown at the nearest vehicle of each kind in turn, from any
// side at 60 to 160 km/h; whatever that crashes, the vehicle aimed at or any other, is cleared 15 s after its crash.
TEST(Crash, EveryWreckOfEveryKindIsClearedFifteenSecondsAfterItsCrash) {
    // 10 rounds of 8 kinds at 4 s each make 320 s of traffic. The random stream has a fixed seed,
    // so the throws draw the same numbers in each run.
    constexpr int Rounds = 10;
    constexpr float ThrowEvery = 4, Lead = 0.4f;  // s
    constexpr float Slack = 0.1f;                 // s beyond the removal time
    const std::array kinds{"sedan", "compact", "suv", "van", "pickup", "bus", "semi", "ambulance"};
    TestTown town(GridPlan());
    AllowError(std::string(CrashError));
    TrafficManager& traffic = *town.traffic;
    RandomStream random(7);
    std::map<std::string, int> crashesOf;
    std::vector<std::pair<Ref<TrafficVehicleAI>, float>> wrecks;
    traffic.vehicleEvents.onCrashedBefore.Subscribe(nullptr, [&](TrafficVehicleAI& vehicle, auto&) {
        // Holds a reference that can turn null, because a vehicle may be destroyed before its
        // entry falls due.
        wrecks.emplace_back(vehicle, Time::Now());
        ++crashesOf[vehicle.object().Name()];
    });
    int left = 0;
    std::string leftOnes;
    const auto checkWrecks = [&] {
        // Judges each crash once, on the first frame after its deadline of 15.1 s, and then drops
        // the entry. The predicate also counts, which works because erase_if calls it exactly once
        // for each element.
        std::erase_if(wrecks, [&](const auto& wreck) {
            const auto& [vehicle, crashedAt] = wreck;
            if (Time::Now() < crashedAt + TrafficVehicleAI::REMOVE_AFTER_SECONDS + Slack) return false;
            // An active vehicle alone proves nothing, since the pool may have sent it out again by
            // now. It is a wreck left behind only if it is also still marked as crashed.
            if (vehicle && vehicle->object().IsActive() && vehicle->aiState.crashed) {
                ++left;
                leftOnes += " " + vehicle->object().Name();
            }
            return true;
        });
    };

    Rigidbody& car = *town.car->Get<Rigidbody>();
    for (int round = 0; round < Rounds; ++round) {
        for (const std::string_view kind : kinds) {
            Ref<TrafficVehicleAI> target;
            float nearest = Infinity;
            for (const auto& vehicle : FindAllInScene<TrafficVehicleAI>()) {
                const float distance = Distance(vehicle->transform().Position(), car.Position());
                // Picks the nearest vehicle of this kind that has not crashed yet. If there is
                // none, the throw is left out but the 4 s still pass, so older wrecks go on being
                // checked.
                if (Contains(vehicle->object().Name(), kind) && !vehicle->aiState.crashed && distance < nearest) {
                    nearest = distance;
                    target = vehicle;
                }
            }
            if (target) {
                const Transform& body = *target->vehicleContainer;
                const Vec3 impact = body.Position() + body.Forward() * (target->SpeedInKph() / 3.6f * Lead);
                const Vec3 heading = Quat::Euler(0, random.Range(0.0f, 360.0f), 0) * Vec3::Forward;
                const float speed = random.Range(60.0f, 160.0f) / 3.6f;
                town.car->transform().SetPose(
                    {impact + Vec3::Up * 0.2f - heading * speed * Lead, Quat::LookRotation(heading)});
                car.SetVelocity(heading * speed);
                // The spin from the last crash would otherwise carry over into this throw.
                car.SetAngularVelocity({});
            }
            for (float t = 0; t < ThrowEvery; t += FrameSeconds) {
                RunFrames();
                checkWrecks();
            }
        }
    }
    // 16 s are enough for a crash in the very last frame to pass its deadline of 15.1 s.
    for (float t = 0; t < TrafficVehicleAI::REMOVE_AFTER_SECONDS + 1; t += FrameSeconds) {
        RunFrames();
        checkWrecks();
    }
    int crashes = 0;
    std::string counts;
    for (const auto& [name, count] : crashesOf) {
        crashes += count;
        counts += fmt::format(" {} {}", name, count);
    }
    Log::Info("{} crashes:{}; wrecks left: {}{}", crashes, counts, left, leftOnes);
    for (const std::string_view kind : kinds) {
        // Without this a run in which some kind was hardly hit could pass with no wrecks left. One
        // name must have two crashes by itself; one each for two names does not count.
        EXPECT_TRUE(std::ranges::any_of(crashesOf, [&](const auto& entry) {
            return Contains(entry.first, kind) && entry.second >= 2;
        })) << kind;
    }
    EXPECT_EQ(left, 0) << leftOnes;
}

TEST(Trailer, FollowsItsTractorRoundACornerAndGoesWithIt) {
    TestTown town = EmptyTown(GridPlan());
    // A weight of 0 rules out the first trailer, so the cargo checked below is that of the second.
    town.traffic->trafficTrailers.At(VehicleCategory::SemiTruck).possibilities = {0, 1};
    TrafficVehicleAI& tractor = town.Place("semi", "Street 4 There", 20);
    tractor.aiConfig.trailerPossibility = 1;
    RunFor(1);
    const Ref<TrafficVehicleAI> trailer = tractor.trailer;
    ASSERT_TRUE(trailer);
    const auto cargo = trailer->GetInChildren<CargoInfo>();
    ASSERT_TRUE(cargo);
    EXPECT_TRUE(!cargo->lod0 && cargo->lod1->IsActive() && cargo->currentPaintFinish);

    ASSERT_TRUE(RunUntil([&] { return PlaceOf(tractor).z > -170; }));
    // Past the corner the trailer must still hang on the coupling and have swung into line with
    // the street, which runs along +z.
    EXPECT_LT(Distance(trailer->transform().Position(), tractor.couplePoint->Position()), 0.5f);
    EXPECT_LT(Angle(trailer->transform().Rotation(), Quat::Identity), 3);

    // The two messages begin with the same word, so this allows both: one call repeats an existing
    // coupling and the other swaps the roles.
    AllowError("Vehicles");
    town.traffic->CoupleTrailer(tractor, trailer);
    town.traffic->CoupleTrailer(trailer, tractor);
    EXPECT_EQ(Logged("Vehicles are already coupled!") + Logged("Vehicles cannot be coupled!"), 2);
    // The trailer is destroyed and not pooled, so after a frame the references to it and its cargo
    // are null.
    tractor.ResetVehicle();
    RunFrames();
    EXPECT_FALSE(trailer || cargo);
}

TEST(Trailer, EachChoiceFollowsTheWeightsAndOneThatDrewNoneMayDrawOneLater) {
    TestTown town = EmptyTown(GridPlan());
    TrafficManager::VehiclePossibility& trailers = town.traffic->trafficTrailers.At(VehicleCategory::SemiTruck);
    ASSERT_EQ(trailers.possibilities.size(), 2u);
    trailers.possibilities = {1, 3};
    const auto& assets = TrafficVehiclesBuilder::Instance()->buildedAssets.At(VehicleCategory::SemiTruck);
    // The weights run parallel to indices, which point into the catalogue, so the name of the
    // heavier trailer is found through indices[1].
    const std::string heavier = assets.at(trailers.indices[1]).assetReference.Name();
    TrafficVehicleAI& tractor = town.Place("semi", "Street 4 There", 20);
    tractor.aiConfig.trailerPossibility = 0;
    RunFor(0.2f);
    EXPECT_FALSE(tractor.trailer);

    tractor.aiConfig.trailerPossibility = 1;
    constexpr int Draws = 200;
    int heavierDrawn = 0;
    for (int draw = 0; draw < Draws; ++draw) {
        tractor.ResetTrailer();
        ASSERT_TRUE(tractor.trailer) << draw;
        // The bracket that follows the model's name in a copy keeps a longer name with the same
        // beginning from being counted.
        heavierDrawn += tractor.trailer->object().Name().starts_with(heavier + "(");
    }
    // Weights of 1 and 3 give 200 * 3 / 4 = 150. The standard deviation is about 6, so 25 allows
    // for roughly four of them.
    EXPECT_NEAR(heavierDrawn, Draws * 3 / 4, 25);
}

TEST(Looks, TheLevelOfDetailFollowsThePlayerUnlessItIsForced) {
    TestTown town = EmptyTown(StraightPlan(400, 1));
    town.traffic->enableForcedBrake = true;
    TrafficVehicleAI& car = town.Place("sedan", There, 0);
    // Joins the names of the levels that are shown, so two at once would give a text such as "LOD
    // 0LOD 1" and fail, as would none.
    const auto shown = [&] {
        RunFrames(3);
        std::string levels;
        for (const LodData& level : car.lodData) levels += level.objects[0]->IsActive() ? level.name : "";
        return levels;
    };
    // The car is held at x = 2 by the forced brake, so the player is 28, 98 and 398 m away in
    // turn.
    for (const auto& [distance, level] : {std::pair{30, "LOD 0"}, {100, "LOD 1"}, {400, "LOD 2"}}) {
        town.car->transform().SetPosition({static_cast<float>(distance), 0, 0});
        EXPECT_EQ(shown(), level);
    }
    town.traffic->ForceTrafficLOD0();
    EXPECT_EQ(shown(), "LOD 0");
    town.traffic->ResetTrafficLOD();
    town.traffic->enableSkins = false;
    EXPECT_EQ(shown(), "LOD 2");
    for (const auto& vehicle : town.traffic->spawnedTrafficVehicles) {
        // Without skins the vehicle's own object stands in for the chosen decal, also in vehicles
        // that are still in the pool.
        EXPECT_EQ(vehicle->aiState.selectedDecal, &vehicle->object());
    }
}

}  // namespace
