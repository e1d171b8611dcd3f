/*
 * Tests what a vehicle does besides plain driving: taking input from several sources, shifting by
 * hand, being disabled, obeying its settings, towing and lifting loads. Most tests set `controls`
 * for input that lasts and write to `car.input` for requests or overrides, which hold for a single
 * frame and must be written again to persist. Scripted lets a test act from inside the frame, in
 * the physics step or in the late update. Where an autopilot drives, it takes over from `controls`
 * until it is disabled.
 */
#include "ProvingGround.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "packages/vehicle_physics/ScreenInputProvider.h"
#include "support/Autopilot.h"

using namespace engine;
using namespace vehicle_physics;

namespace test {
namespace {

using Vehicles = ProvingGround;

class Scripted : public Component {
public:
    // Both start as functions that do nothing, so a test can set just one and the other can still
    // be called.
    std::function<void()> step = [] {}, late = [] {};

    void OnPhysicsStep() override { step(); }
    void OnLateUpdate() override { late(); }
};

// The coupling point is as high as the trailer's, 1.2 m. The low box ends at 1 m, so the trailer's
// body, which starts at 1.2 m, passes over it.
VehicleSetup Truck() {
    return {.kind = VehicleKind::Truck,
            .mass = 7500,
            .power = 480,
            .topSpeed = 120,
            .centerOfMass = {0, 0.9f, 0.5f},
            .axles = {{1.9f, 1, 0.5f, 0.3f}, {-1.9f, 0.95f, 0.5f, 0.55f}},
            .boxes = {{{-1.2f, 0.4f, -2.7f}, {1.2f, 1, 3}}, {{-1.2f, 1, 0.9f}, {1.2f, 3.3f, 3}}},
            .couplingPoint = {0, 1.2f, -1.6f}};
}

// Both axles lie behind the centre of mass. Coupled, about 3.35 / 9.05 = 37 % of the weight rests
// on the coupling, which is 9.05 m ahead of the middle of the axles.
VehicleSetup Trailer(float mass) {
    return {.kind = VehicleKind::Trailer,
            .mass = mass,
            .centerOfMass = {0, 1.4f, -0.5f},
            .axles = {{-3.2f, 1, 0.5f, 0.4f}, {-4.5f, 1, 0.5f, 0.4f}},
            .boxes = {{{-1.25f, 1.2f, -6.5f}, {1.25f, 3.9f, 6.5f}}},
            .couplingPoint = {0, 1.2f, 5.2f}};
}

TEST_F(Vehicles, LateWritesDriveTheStepsAndAreGoneByTheNextFrame) {
    Vehicle& car = AddVehicle();
    auto& assist = car.object().Add<Scripted>();
    controls = {.throttle = 1};
    // Runs in every frame, after the driver's input has been taken, so these values override
    // `controls` for the physics steps that follow.
    assist.late = [&] {
        car.input.handbrake = 1;
        car.input.SetSteering(5);
    };
    RunFor(2);
    EXPECT_LT(car.VelocityMagnitude(), 0.01f);
    // Standing still at high revs shows that throttle and late handbrake both arrived.
    EXPECT_GT(car.engine.OutputRpm(), 6500);
    // The steering of 5 was clamped to 1, or the angle would exceed the maximum.
    EXPECT_FLOAT_EQ(car.steering.Angle(), car.steering.maxAngle);

    // Nothing resets the handbrake or the steering here; the next frame's input has to replace
    // them.
    assist.late = [] {};
    RunFor(2);
    EXPECT_GT(Kmh(car), 25);
    EXPECT_EQ(car.steering.Angle(), 0);
    EXPECT_EQ(car.clutch.input, 1);
}

TEST_F(Vehicles, AManualGearboxTakesEachRequestOnceAndNoneWhileShifting) {
    Vehicle& car = AddVehicle();
    car.gearbox.type = Gearbox::Type::Manual;
    car.gearbox.shiftDuration = 0.5f;
    car.gearbox.startingGear = 2;
    controls = {.throttle = 0.5f};
    RunFor(0.5f);
    EXPECT_EQ(car.gearbox.GearName(), "N");
    EXPECT_NEAR(car.gearbox.ReferenceShiftRpm(), car.engine.OutputRpm(), 300);

    // Set once and never cleared by the test. Out of neutral it leads to the starting gear, 2, and
    // two seconds later the gear must still be 2.
    car.input.shiftUp = true;
    RunFor(2);
    EXPECT_EQ(car.gearbox.Gear(), 2);
    // At 60 frames a second these requests span 0.33 s, less than the shift of 0.5 s. The first
    // one starts the shift to 3 and the rest must be dropped, not queued, which the second that
    // follows would reveal.
    for (int frame = 0; frame < 20; ++frame) {
        car.input.shiftUp = true;
        RunFrames();
    }
    RunFor(1);
    EXPECT_EQ(car.gearbox.Gear(), 3);
}

TEST_F(Vehicles, ADisabledVehicleStandsBrakedOnItsSprings) {
    Vehicle& car = AddVehicle();
    AccelerateTo(car, 20);
    car.SetEnabled(false);
    // Full throttle must have no effect while the vehicle is disabled. It stays set, so the car
    // drives off once it is enabled again.
    controls = {.throttle = 1};
    RunFor(6);
    EXPECT_TRUE(car.IsGrounded());
    EXPECT_TRUE(car.body->IsSleeping());
    EXPECT_NEAR(car.body->Position().y, 0, 0.01f);

    car.SetEnabled(true);
    RunFor(2);
    EXPECT_GT(Kmh(car), 20);
}

TEST_F(Vehicles, EverySettingOfAProfileIsFeltOnTheRoad) {
    using Tweak = std::function<void(Vehicle&)>;
    // Turns a change to one wheel into a tweak of the whole car. It captures by value because the
    // tweak outlives this call.
    const auto eachWheel = [](auto change) -> Tweak {
        return [=](Vehicle& car) {
            for (const Ref<Wheel>& wheel : car.wheels) change(*wheel);
        };
    };
    // Metres covered under power, degrees turned in a corner, metres to stop, and ride height.
    const auto drive = [&](const Tweak& tweak) {
        Vehicle& car = AddVehicle({.power = 150});
        tweak(car);
        // Lets the car settle at the ride height that the tweak gives it.
        RunFor(1);
        const float height = car.body->Position().y;
        controls = {.throttle = 1};
        RunFor(9);
        // The car started at z = 0 facing along z, so its position is the distance covered, and
        // its yaw below is the angle turned.
        const float sprint = car.body->Position().z;
        controls = {.steering = 1, .throttle = 0.3f};
        RunFor(2);
        const Pose corner = car.transform().WorldPose();
        controls = {.brake = 1};
        RunUntil([&] { return Kmh(car) < 1; });
        controls = {};
        car.object().Destroy();
        // The height at rest is close to 0, and a ratio of such figures would be meaningless. With
        // 1 added, a relative change of 0.02 means about 2 cm.
        return std::array{sprint, corner.rotation.EulerAngles().y, Distance(corner.position, car.body->Position()),
                          1 + height};
    };
    // Indexes the array that `drive` returns, so both must keep the same order.
    enum Figure { Sprint, Turn, Stop, Height };
    const struct {
        const char* name;
        Tweak tweak;
        Figure figure;
        float direction;
    } cases[] = {
        {"power", [](Vehicle& car) { car.engine.maxPower = 180; }, Sprint, 1},
        {"turbo", [](Vehicle& car) { car.engine.forcedInduction.enabled = true; }, Sprint, 1},
        {"shift time", [](Vehicle& car) { car.gearbox.shiftDuration = 0.7f; }, Sprint, -1},
        {"final drive", [](Vehicle& car) { car.gearbox.finalRatio = 2; }, Sprint, -1},
        {"mass", [](Vehicle& car) { car.body->SetMass(1700); }, Sprint, -1},
        {"brakes", [](Vehicle& car) { car.brakes.maxTorque = 1500; }, Stop, 1},
        {"steering", [](Vehicle& car) { car.steering.maxAngle = 12; }, Turn, -1},
        {"side grip", eachWheel([](Wheel& wheel) { wheel.tyre.lateral.grip *= 0.8f; }), Turn, -1},
        {"side load", eachWheel([](Wheel& wheel) { wheel.tyre.lateral.loadFactor = 0.5f; }), Turn, -1},
        {"side stiffness", eachWheel([](Wheel& wheel) { wheel.tyre.lateral.stiffness *= 0.1f; }), Turn, -1},
        {"forward grip", eachWheel([](Wheel& wheel) { wheel.tyre.longitudinal.grip = 0.9f; }), Stop, 1},
        {"spring length", eachWheel([](Wheel& wheel) { wheel.spring.maxLength = 0.27f; }), Height, 1},
        {"spring force", eachWheel([](Wheel& wheel) { wheel.spring.maxForce *= 0.7f; }), Height, -1},
    };
    const auto stock = drive([](Vehicle&) {});
    for (const auto& [name, tweak, figure, direction] : cases) {
        // A setting that cuts the turn from 90 to 60 degrees changes it by -0.33; times its
        // direction, -1, that is 0.33 and passes. A change the wrong way comes out negative and
        // fails.
        const float change = drive(tweak)[figure] / stock[figure] - 1;
        EXPECT_GT(change * direction, 0.02f) << name;
    }
}

TEST_F(Vehicles, KeysAndScreenControlsAreMergedAndBeamsEndDark) {
    Vehicle& car = AddVehicle();
    Object& hud = Object::Create("Hud");
    auto& keys = hud.Add<InputSystemProvider>();
    auto& screen = hud.Add<ScreenInputProvider>();
    for (Ref<ScreenButton>* button : {&screen.left, &screen.lowBeam, &screen.highBeam})
        *button = hud.Add<ScreenButton>();

    screen.left->OnPointerDown({});
    Input::FeedKey(Key::W, true);
    RunFrames();
    EXPECT_EQ(car.input.Steering(), -1);
    EXPECT_EQ(car.input.throttle, 1);

    // The left button and the W key are both still held, so the checks show that tilt replaces the
    // buttons and the manual throttle replaces the key.
    screen.steeringType = SteeringInputType::Tilt;
    Input::FeedTilt({0.9f, 0, 0});
    keys.manualThrottle = true;
    keys.throttle = 0.25f;
    RunFrames();
    EXPECT_EQ(car.input.Steering(), 1);
    EXPECT_EQ(car.input.throttle, 0.25f);

    const auto press = [&](ScreenButton& button) {
        button.clicked = true;
        RunFrames(3);
        return std::pair(car.lights.lowBeam, car.lights.highBeam);
    };
    EXPECT_EQ(press(*screen.lowBeam), std::pair(true, false));
    EXPECT_EQ(press(*screen.highBeam), std::pair(true, true));
    // A second click on the low beam puts out the high beam as well.
    EXPECT_EQ(press(*screen.lowBeam), std::pair(false, false));
}

TEST_F(Vehicles, TheScreenWheelTurnsWithTheFingerAndSwingsBack) {
    auto& wheel = Object::Create("Wheel").Add<ScreenWheel>();
    wheel.transform().SetPosition({200, 200, 0});
    wheel.OnPointerDown({});
    // The finger came from (200, 280), straight above the centre, and is now straight to the right
    // of it: a quarter turn, hence the 90 below.
    wheel.OnDrag({.position = {280, 200}, .delta = {80, -80}});
    RunFrames(5);
    EXPECT_NEAR(wheel.Value(), 90 / wheel.maxAngle, 1e-3f);

    wheel.OnPointerUp({});
    RunFor(0.5f);
    EXPECT_EQ(wheel.Value(), 0);
}

TEST_F(Vehicles, TheAutopilotCommandBacksOffAWallAndStopsAtTheEndOfItsRoute) {
    Vehicle& car = AddVehicle();
    // The near face is 2.5 m ahead of the car's origin, while the route lies behind and to the
    // right. After two seconds of throttle without moving, the pilot backs off for 1.8 s.
    AddBlock({0, 1, 3}, {8, 2, 1});
    const Vec3 end{80, 0, -6};
    // Gives the same route each time it is asked, so Follow leaves the pilot's place on the line
    // alone.
    RouteSources() = {[&](const Pose&) { return Route{.points = {{6, 0, -6}, end}}; }};
    Play("autopilot 30\ncar");
    EXPECT_LT(Distance(car.body->Position(), end), 4);
    EXPECT_LT(car.Speed(), 0.1f);
    EXPECT_FALSE(FindInScene<Autopilot>() && FindInScene<Autopilot>()->IsEnabled());
}

TEST_F(Vehicles, ATruckCouplesTowsAndDropsATrailer) {
    for (const float mass : {6000.0f, 50000.0f}) {
        // At x = 300 and x = 2500, because the first trailer stays in the scene. Its coupling is
        // at z = -4.8 and the truck's at -1.6, so the truck has to back up about 3.2 m.
        Vehicle& trailer = AddVehicle(Trailer(mass), {{mass / 20, 0, -10}});
        Vehicle& truck = AddVehicle(Truck(), {{mass / 20 + 0.2f, 0, 0}});
        TrailerHitch& hitch = *truck.hitch;
        EXPECT_FALSE(hitch.IsTrailerInReach());
        RunUntil(
            [&] {
                // From a standstill the brake pedal drives backwards. It is eased at 1 m/s so that
                // the truck creeps up to the trailer.
                controls = {.brake = truck.Speed() < 1 ? 0.5f : 0.1f};
                return hitch.IsTrailerInReach();
            },
            10);
        controls = {.handbrake = 1};
        truck.input.trailerAttachDetach = true;
        RunFor(2);
        ASSERT_EQ(hitch.Trailer(), &trailer);

        controls = {};
        const Vec3 start = truck.body->Position();
        auto& pilot = Autopilot::TakeOver(truck);
        // Must come before Follow, which works out the speeds of the line from these two.
        pilot.cornering = pilot.braking = 2;
        // 120 m ahead and then 120 m to the right, so the trailer must end up heading 90 degrees.
        pilot.Follow({.points = {start, start + Vec3{0, 0, 120}, start + Vec3{120, 0, 120}}});
        float gap = 0, lean = 0;
        EXPECT_TRUE(RunUntil(
            [&] {
                // Both are the same coupling, seen from the truck and from the trailer, so any
                // distance is give in the joint.
                gap = std::max(gap, Distance(truck.transform().ToWorldPoint(hitch.point),
                                             trailer.transform().ToWorldPoint({0, 1.2f, 5.2f})));
                lean = std::max(lean, Lean(trailer));
                return pilot.HasArrived() && truck.Speed() < 0.1f;
            },
            90));
        fmt::print("{} kg: the coupling gave {:.3f} m, the trailer leaned {:.1f} degrees\n", mass, gap, lean);
        EXPECT_LT(gap, 0.1f);
        EXPECT_LT(lean, 6);
        EXPECT_NEAR(trailer.transform().Euler().y, 90, 5);

        pilot.SetEnabled(false);
        truck.input.trailerAttachDetach = true;
        RunFor(1);
        EXPECT_FALSE(hitch.IsAttached());
        EXPECT_TRUE(hitch.IsTrailerInReach());
        const Vec3 dropped = trailer.body->Position();
        AccelerateTo(truck, 30);
        EXPECT_LT(Distance(dropped, trailer.body->Position()), 0.2f);
        EXPECT_LT(Lean(trailer), 2);
        truck.object().Destroy();
    }
}

TEST_F(Vehicles, ForksLiftCarryAndSetDownAPallet) {
    Vehicle& forklift = AddVehicle({.kind = VehicleKind::Forklift,
                                    .mass = 3500,
                                    .power = 55,
                                    .topSpeed = 20,
                                    .centerOfMass = {0, 0.5f, -0.3f},
                                    .axles = {{0.8f, 0.5f, 0.32f}, {-0.85f, 0.48f, 0.27f}},
                                    .boxes = {{{-0.6f, 0.2f, -1.3f}, {0.6f, 2, 1.25f}}}});
    Object& forks = forklift.object().AddChild("Forks", {0, 0.08f, 1.85f});
    // The tines reach from 0.06 to 0.10 m above the ground and 0.34 m to each side. The pallet's
    // opening is 0.16 m high and 0.5 m to each side, so they enter without touching.
    for (const float x : {-0.28f, 0.28f}) forks.Add<BoxCollider>(Vec3{0.12f, 0.04f, 1.2f}, Vec3{x, 0, 0});
    const Ref<Rigidbody> pallet = Build("Pallet",
                                        [](Object& root) {
                                            root.Add<Rigidbody>(400);
                                            root.Add<BoxCollider>(Vec3{1.2f, 0.8f, 1}, Vec3{0, 0.56f, 0});
                                            for (const float x : {-0.55f, 0.55f})
                                                root.Add<BoxCollider>(Vec3{0.1f, 0.16f, 1}, Vec3{x, 0.08f, 0});
                                        },
                                        {.pose = Pose{{0, 0, 4}}})
                                      .Get<Rigidbody>();
    RunFor(3);
    EXPECT_TRUE(pallet->IsSleeping());

    RunUntil([&] {
        controls = {.throttle = forklift.Speed() < 0.6f ? 0.3f : 0.03f};
        // The tips are then at 2.1 + 1.85 + 0.6 = 4.55 m, just past the pallet's far side at 4.5.
        return forklift.body->Position().z > 2.1f;
    });
    controls = {.handbrake = 1};
    float height = 1.3f;
    // Follows `height` at 1 m/s. The variable is captured by reference, so setting it again
    // further down lowers the forks.
    forks.Add<Scripted>().step = [&] {
        const Vec3 at = forks.transform().LocalPosition();
        forks.transform().SetLocalPosition(at.WithY(MoveTowards(at.y, height, Time::Delta())));
    };
    RunFor(3);
    // The tines' top is at 1.32 m and carries the load's underside, which lies 0.16 m above the
    // pallet's origin.
    EXPECT_NEAR(pallet->Position().y, 1.16f, 0.08f);

    // Taken relative to the forks, so that only sliding on them counts and not the drive itself.
    const Vec3 seat = forks.transform().ToLocalPoint(pallet->Position());
    controls = {.throttle = 1};
    RunFor(3);
    controls.steering = 1;
    RunFor(3);
    controls = {.brake = 1};
    RunUntil([&] { return Kmh(forklift) < 1; });
    controls = {};
    const float shifted = Distance(seat, forks.transform().ToLocalPoint(pallet->Position()));
    fmt::print("carried {:.1f} m, shifting {:.3f} m on the forks\n", pallet->Position().Length(), shifted);
    EXPECT_GT(pallet->Position().Length(), 12);
    EXPECT_LT(shifted, 0.15f);

    // Back at the starting height the tines are 6 cm clear of the load, so the pallet must stand
    // on the ground by itself.
    height = 0.08f;
    RunFor(3);
    EXPECT_NEAR(pallet->Position().y, 0, 0.01f);
}

}  // namespace
}  // namespace test
