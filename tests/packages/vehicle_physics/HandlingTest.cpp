/*
 * Drives cars over a test area and compares what is measured with fixed limits. A test writes
 * `controls`, which the fixture's driver hands on, lets simulated time run, then reads speeds,
 * angles and positions back from the car; in two of the tests an autopilot drives instead. The
 * road tests measure in physics steps through Logger, so that frame rates can be compared, while
 * loops elsewhere sample between frames. Cars that stay in the scene get places of their own, and
 * the others are destroyed before the next one is added.
 */
#include "ProvingGround.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/CollisionMesh.h"
#include "packages/vehicle_physics/SkidEffects.h"
#include "support/Autopilot.h"

using namespace engine;
using namespace vehicle_physics;

namespace test {
namespace {

constexpr float Gravity = 9.81f;

// Samples the vehicle in every physics step, so that its figures do not depend on where frames fall.
class Logger : public Component {
public:
    // Must be set before the first physics step, since calling an empty std::function throws.
    std::function<void()> sample;

    void OnPhysicsStep() override { sample(); }
};

class Handling : public ProvingGround {
protected:
    struct Figures {
        float sprintSeconds = 0, stoppingMetres = 0, stoppingSwerve = 0, skidPad = 0;
    };

    // Runs frames of that length until `done`, which is asked before every step, says so.
    static void Drive(float frameSeconds, const std::function<bool()>& done) {
        bool finished = false;
        auto& logger = Object::Create("Logger").Add<Logger>();
        // One frame may hold several physics steps. The short circuit keeps `done` from being
        // asked again once it has said yes, or the steps left in that frame would still add to the
        // caller's sums.
        logger.sample = [&] { finished = finished || done(); };
        // The limit of 120 simulated seconds turns a car that never gets there into a failure
        // instead of an endless loop.
        for (float time = 0; !finished && time < 120; time += frameSeconds) App::Frame(frameSeconds);
        // The logger's object stays in the scene, but its function refers to locals of this call,
        // so it has to stop before they go.
        logger.SetEnabled(false);
        EXPECT_TRUE(finished);
    }

    Figures RoadTest(float frameSeconds) {
        Vehicle& car = AddVehicle();
        Figures figures;
        controls = {.throttle = 1};
        Drive(frameSeconds, [&] {
            figures.sprintSeconds += Time::PhysicsStep;
            return Kmh(car) >= 100;
        });

        // Braking begins at 108 km/h, so the pedal has been down for a while when the distance
        // starts to count at 100.
        Drive(frameSeconds, [&] { return Kmh(car) >= 108; });
        controls = {.brake = 1};
        Drive(frameSeconds, [&] {
            if (Kmh(car) <= 100) figures.stoppingMetres += car.Speed() * Time::PhysicsStep;
            return Kmh(car) < 1;
        });
        // The car started at x = 0 and drove along z, so x is how far it strayed sideways.
        figures.stoppingSwerve = std::abs(car.body->Position().x);
        figures.skidPad = SkidPad(car, frameSeconds);
        controls = {};
        car.object().Destroy();
        RunFrames();
        return figures;
    }

    // The best cornering over two seconds, in g, as the speed creeps up on a fixed lock.
    float SkidPad(Vehicle& car, float frameSeconds) {
        // Emptied so that the lock does not change with the rising speed.
        car.steering.speedCurve = {};
        float time = 0, smoothed = 0, best = 0;
        Drive(frameSeconds, [&] {
            time += Time::PhysicsStep;
            // Climbs from 12 m/s to 23.25 m/s at 45 s, slowly enough to stay close to a steady
            // turn.
            const float targetSpeed = 12 + 0.25f * time;
            controls = {.steering = 0.2f, .throttle = Clamp((targetSpeed - car.Speed()) / 2, 0.0f, 0.6f)};
            // Speed times yaw rate is the sideways acceleration of a steady turn: 15 m/s at 0.6
            // rad/s gives 9 m/s^2, or 0.92 g.
            const float cornering = car.VelocityMagnitude() * car.body->AngularVelocity().y / Gravity;
            // A low-pass filter with a time constant of two seconds, so a short spike hardly
            // raises the best figure.
            smoothed = Lerp(smoothed, cornering, Time::PhysicsStep / 2);
            best = std::max(best, smoothed);
            return time > 45;
        });
        return best;
    }

    // Three lobes with a radius between 78 and 142 m. At angle 0 the radius is 142, which puts the
    // first point at the origin with the line leaving along +z, where AddVehicle places a car by
    // default and the way it faces.
    static Route Circuit(bool drift) {
        Route route{.loop = true, .drift = drift};
        for (float angle = 0; angle < 2 * Pi; angle += 0.02f) {
            const float radius = 110 + 32 * std::cos(3 * angle);
            route.points.push_back({142 - radius * std::cos(angle), 0, radius * std::sin(angle)});
        }
        return route;
    }

    // Measured to the points and not to the line between them: a car on the line midway between
    // two points 2.8 m apart counts as 1.4 m off. An empty route gives Infinity.
    static float DistanceFrom(const Route& route, Vec3 position) {
        float nearest = Infinity;
        for (const Vec3 point : route.points) nearest = std::min(nearest, Distance(point, position));
        return nearest;
    }
};

TEST_F(Handling, MatchesRoadTestsAtEveryFrameRate) {
    const Figures usual = RoadTest(1.0f / 60);
    EXPECT_NEAR(usual.sprintSeconds, 5.4f, 1.1f);
    // Stopping from 27.8 m/s in 37.5 m takes 27.8^2 / 75 = 10.3 m/s^2, slightly over 1 g, in
    // keeping with the skid pad figure below.
    EXPECT_NEAR(usual.stoppingMetres, 37.5f, 4.5f);
    EXPECT_LT(usual.stoppingSwerve, 0.2f);
    EXPECT_NEAR(usual.skidPad, 1, 0.1f);

    // 60 is driven a second time, which also shows whether a later run in the same scene repeats
    // the first.
    for (const float rate : {30.0f, 60.0f, 120.0f}) {
        const Figures other = RoadTest(1 / rate);
        fmt::print("{} fps: 0-100 in {:.2f} s, 100-0 in {:.1f} m, {:.3f} g\n", rate, other.sprintSeconds,
                   other.stoppingMetres, other.skidPad);
        EXPECT_NEAR(other.sprintSeconds / usual.sprintSeconds, 1, 0.03f);
        EXPECT_NEAR(other.stoppingMetres / usual.stoppingMetres, 1, 0.03f);
        EXPECT_NEAR(other.skidPad / usual.skidPad, 1, 0.03f);
    }
}

TEST_F(Handling, AFlickStartsADriftThatThrottleHoldsAndLiftingEnds) {
    Vehicle& car = AddVehicle();
    AccelerateTo(car, 60);
    auto& pilot = Autopilot::TakeOver(car);
    // To the right at 16 m/s, or 58 km/h, close to the speed just reached. The pilot asks for 6 /
    // 16^2 = 0.023 1/m, a circle of about 43 m radius.
    pilot.HoldDrift(1, 16);
    ASSERT_TRUE(RunUntil([&] { return car.DriftAngle() < -22; }, 2));

    float least = Infinity, most = 0;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        // A slide in a right-hand turn has a negative drift angle, hence the sign.
        least = std::min(least, -car.DriftAngle());
        most = std::max(most, -car.DriftAngle());
    }
    fmt::print("held {:.1f} to {:.1f} degrees, ending at {:.0f} km/h\n", least, most, car.VelocityMagnitude() * 3.6f);
    EXPECT_GT(least, 20);
    EXPECT_LT(most, 50);
    const auto effects = car.GetInChildren<SkidEffects>();
    EXPECT_GT(effects->smoke->ParticleCount(), 20);
    EXPECT_GT(effects->marks->SegmentCount(), 200);

    // AccelerateTo left `controls` empty, so without the pilot no pedal is pressed.
    pilot.SetEnabled(false);
    RunFor(2.5f);
    EXPECT_LT(std::abs(car.DriftAngle()), 3);
    // The car has to straighten while it still rolls; merely coming to rest does not count.
    EXPECT_GT(Kmh(car), 10);
}

TEST_F(Handling, FullThrottleInACornerSwingsTheTailOnlyWithRearDrive) {
    for (const float frontDrive : {0.0f, 1.0f}) {
        Vehicle& car = AddVehicle({.frontDrive = frontDrive});
        AccelerateTo(car, 45);
        controls = {.steering = 0.7f, .throttle = 0.15f};
        RunFor(1.5f);
        // Yaw rate over speed is the curvature in 1/m: 0.5 rad/s at 12.5 m/s gives 0.04, a radius
        // of 25 m.
        const float curvatureBefore = car.body->AngularVelocity().y / car.Speed();
        controls.throttle = 1;
        float deepest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
            deepest = std::max(deepest, -car.DriftAngle());
        }
        fmt::print("front drive {}: deepest angle {:.1f}\n", frontDrive, deepest);
        if (frontDrive == 0) {
            EXPECT_GT(deepest, 20);
        } else {
            EXPECT_LT(deepest, 6);
            // With front drive the car must run wide instead: 0.7 of the curvature is a radius
            // about 1.4 times as large.
            EXPECT_LT(car.body->AngularVelocity().y / car.Speed(), 0.7f * curvatureBefore);
        }
        controls = {};
        car.object().Destroy();
    }
}

TEST_F(Handling, HoldsASlopeWithoutCreepingOrTrembling) {
    const Quat slope = Quat::Euler(-std::atan(0.15f) * RadToDeg, 0, 0);
    // The block is 2 m thick, so moving its centre 1 m down along its own normal keeps the top
    // face passing through the origin.
    ground.transform().SetPose({slope * Vec3::Down, slope});
    for (const float heading : {0.0f, 90.0f}) {
        // Set before the car is added, because AddVehicle lets time run and the car would roll off
        // while it settles.
        controls = {.handbrake = 1};
        Vehicle& car = AddVehicle({}, {{heading, 0, 0}, slope * Quat::Euler(0, heading, 0)});
        car.brakes.holdAtRest = false;
        RunFor(2);
        const Vec3 start = car.body->Position();
        float fastest = 0;
        for (int frame = 0; frame < 3600; ++frame) {
            RunFrames();
            // Takes m/s and rad/s together, so one limit catches both sliding and rocking.
            fastest = std::max({fastest, car.VelocityMagnitude(), car.body->AngularVelocity().Length()});
        }
        fmt::print("moved {:.2f} mm, at most {:.5f} m/s\n", Distance(start, car.body->Position()) * 1000, fastest);
        // The speed limit alone would let it creep 12 cm in a minute at 0.002 m/s, so the distance
        // has a limit too.
        EXPECT_LT(Distance(start, car.body->Position()), 0.01f);
        EXPECT_LT(fastest, 0.002f);
    }
}

TEST_F(Handling, TheBrakePedalReversesAndTheThrottleStopsThat) {
    Vehicle& car = AddVehicle();
    controls = {.brake = 1};
    RunFor(2);
    EXPECT_EQ(car.gearbox.GearName(), "R");
    EXPECT_LT(Kmh(car), -15);
    EXPECT_TRUE(car.lights.reverse && !car.lights.brake);

    controls = {.throttle = 1};
    RunFor(0.2f);
    // It still rolls backwards here, so the throttle pedal acts as the brake.
    EXPECT_TRUE(car.lights.brake);
    RunFor(3);
    EXPECT_GT(Kmh(car), 15);
}

TEST_F(Handling, RunsStraightAt250AndIsStoppedByASheetOfAWall) {
    Vehicle& car = AddVehicle({}, {{0, 0, -4000}});
    AccelerateTo(car, 250);
    // A short jerk at the wheel upsets the car, and the checks below ask that it has settled three
    // seconds later.
    controls = {.steering = 1, .throttle = 0.7f};
    RunFor(0.15f);
    controls.steering = 0;
    RunFor(3);
    EXPECT_LT(std::abs(car.body->AngularVelocity().y), 0.005f);
    EXPECT_LT(std::abs(car.DriftAngle()), 0.2f);
    EXPECT_GT(Kmh(car), 245);

    const float wallAt = car.body->Position().z + 50;
    // All four corners share one z, so the wall has no thickness. At 245 km/h the car covers 1.1 m
    // in a 60th of a second and could step over it, which is why every frame is checked below.
    const Vec3 corners[] = {{-500, 0, wallAt}, {500, 0, wallAt}, {500, 6, wallAt}, {-500, 6, wallAt}};
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    Object::Create("Wall").Add<MeshCollider>(std::make_shared<CollisionMesh>(corners, indices));
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        ASSERT_LT(car.body->Position().z, wallAt - 0.5f);
    }
    EXPECT_LT(Lean(car), 10);
}

TEST_F(Handling, KerbsDoNotLaunchIt) {
    for (const float kmh : {30.0f, 80.0f, 160.0f}) {
        // 300, 800 and 1600 m to the side, since the earlier cars and pavements stay in the scene.
        Vehicle& car = AddVehicle({}, {{kmh * 10, 0, 0}});
        AccelerateTo(car, kmh);
        controls = {.throttle = 0.25f};
        constexpr float KerbHeight = 0.15f;
        // Centred at the height of the car's origin, so only the upper half of the block, 0.15 m,
        // stands out of the ground.
        Object& pavement = AddBlock(car.body->Position() + Vec3{0, 0, 25}, {100, 2 * KerbHeight, 12});
        // Turned so that the wheels meet the edge one after another.
        pavement.transform().SetEuler({0, 30, 0});
        float highest = 0, lean = 0;
        RunUntil(
            [&] {
                highest = std::max(highest, car.body->Position().y - KerbHeight);
                lean = std::max(lean, Lean(car));
                return car.body->Position().z > pavement.transform().Position().z + 25;
            },
            10);
        fmt::print("{} km/h: rose {:.3f} m above the kerb, leaned {:.1f} degrees\n", kmh, highest, lean);
        EXPECT_LT(highest, 0.12f);
        EXPECT_LT(lean, 8);
        EXPECT_GT(Kmh(car), kmh * 0.6f);
    }
}

TEST_F(Handling, TenMinutesOfRandomInputNeitherRollNorBlowItUp) {
    Vehicle& car = AddVehicle();
    RandomStream random(7);
    float fastest = 0, lean = 0;
    // The inner loop advances `time`, so this one has no step of its own.
    for (float time = 0; time < 600;) {
        const auto sometimes = [&](float chance) { return random.Range(0.0f, 1.0f) < chance ? 1.0f : 0.0f; };
        // Steering, throttle, brake and handbrake, drawn independently, so pedals may be pressed
        // together. A draw lasts 1.3 s on average, which makes about 470 of them.
        controls = {static_cast<float>(random.Range(-1, 2)), sometimes(0.75f), sometimes(0.12f), sometimes(0.15f)};
        for (const float until = time + random.Range(0.05f, 2.5f); time < until; time += FrameSeconds) {
            RunFrames();
            ASSERT_TRUE(IsFinite(car.body->Position()) && std::isfinite(car.engine.OutputRpm()));
            fastest = std::max(fastest, car.VelocityMagnitude());
            lean = std::max(lean, Lean(car));
            ASSERT_LT(car.engine.OutputRpm(), car.engine.limiterRpm * 1.15f);
        }
    }
    fmt::print("at most {:.0f} km/h and {:.1f} degrees of lean\n", fastest * 3.6f, lean);
    EXPECT_LT(fastest, 80);
    EXPECT_LT(lean, 8);

    controls = {.handbrake = 1};
    EXPECT_TRUE(RunUntil([&] { return car.VelocityMagnitude() < 0.001f; }, 20));
}

TEST_F(Handling, TheAutopilotLapsACircuitGrippingOrDrifting) {
    for (const bool drift : {false, true}) {
        Vehicle& car = AddVehicle();
        const Route route = Circuit(drift);
        auto& pilot = Autopilot::TakeOver(car);
        pilot.Follow(route);
        float widest = 0, sideways = 0;
        for (float time = 0; time < 90; time += FrameSeconds) {
            RunFrames();
            widest = std::max(widest, DistanceFrom(route, car.body->Position()));
            if (std::abs(car.DriftAngle()) > 15) sideways += FrameSeconds;
        }
        fmt::print("{:.0f} m, at most {:.1f} m off the line, {:.1f} s sideways\n", pilot.Progress(), widest, sideways);
        // The circuit is about 800 m round, so this takes more than one and a half laps, at over
        // 14 m/s on average.
        EXPECT_GT(pilot.Progress(), 1300);
        EXPECT_LT(widest, drift ? 6 : 3);
        EXPECT_TRUE(drift ? sideways > 20 : sideways < 1);
        // The pilot sits on an object of its own and does not go away with the car.
        pilot.SetEnabled(false);
        car.object().Destroy();
    }
}

}  // namespace
}  // namespace test
