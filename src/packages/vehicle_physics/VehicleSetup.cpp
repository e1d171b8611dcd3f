#include "packages/vehicle_physics/VehicleSetup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/Physics.h"
#include "packages/vehicle_physics/SkidEffects.h"

using namespace engine;

namespace vehicle_physics {
namespace {

constexpr float Gravity = -Physics::Gravity.y;
// The springs are this far compressed under the standing vehicle.
constexpr float RestCompression = 0.4f;
// Paint slides along a wall instead of catching on it.
constexpr float BodyFriction = 0.12f;
constexpr float BodyBounciness = 0.1f;
constexpr float StandFriction = 0.8f;

// The mass on each wheel of an axle. The front of a trailer is its kingpin; the other axles share the rest evenly.
float WheelMass(const VehicleSetup& setup, std::size_t axle) {
    const bool onKingpin = setup.kind == VehicleKind::Trailer;
    const std::size_t firstRear = onKingpin ? 0 : 1;
    const auto rearCount = static_cast<float>(setup.axles.size() - firstRear);
    float rear = 0;
    for (std::size_t i = firstRear; i < setup.axles.size(); ++i) rear += setup.axles[i].z / rearCount;
    const float front = onKingpin ? setup.couplingPoint.z : setup.axles[0].z;
    const float frontShare = Clamp(InverseLerp(rear, front, setup.centerOfMass.z), 0.1f, 0.9f);
    return setup.mass / 2 * (axle < firstRear ? frontShare : (1 - frontShare) / rearCount);
}

Wheel& AddWheel(Object& parent, const VehicleSetup& setup, std::size_t axleIndex, float side) {
    const AxleSetup& axle = setup.axles[axleIndex];
    Spring spring;
    // What carries a load sits on short, hard springs, so that the load changes its height little.
    const bool carriesLoads = setup.kind != VehicleKind::Car;
    const float compression = carriesLoads ? RestCompression / 3 : RestCompression;
    spring.maxForce = WheelMass(setup, axleIndex) * Gravity / compression;
    spring.length = spring.maxLength * (1 - compression);

    std::string name = std::string(axleIndex == 0 ? "F" : "R") + (side < 0 ? "L" : "R");
    if (axleIndex > 1) name += std::to_string(axleIndex);
    Object& object = parent.AddChild(name, {side * axle.halfTrack, axle.radius + spring.length, axle.z});
    auto& wheel = object.Add<Wheel>();
    wheel.radius = axle.radius;
    wheel.width = axle.width;
    wheel.spring = spring;
    wheel.state.previousLength = spring.length;
    wheel.spinningVisual = object.AddChild("Rotating", Vec3::Down * spring.length).transform();
    wheel.nonSpinningVisual = object.AddChild("NonRotating", Vec3::Down * spring.length).transform();
    object.AddChild("Collider").Add<MeshCollider>();
    return wheel;
}

void AddWheels(VehicleController& vehicle, const VehicleSetup& setup) {
    Object& parent = vehicle.object().AddChild("Wheels");
    for (std::size_t axle = 0; axle < setup.axles.size(); ++axle) {
        const bool front = axle == 0;
        const WheelGroup group{.left = AddWheel(parent, setup, axle, -1),
                               .right = AddWheel(parent, setup, axle, 1),
                               .brakeCoefficient = front ? 0.55f : 0.3f,
                               .handbrakeCoefficient = front ? 0.0f : 1.0f,
                               .steerCoefficient = front ? 1.0f : 0.0f,
                               .antiRoll = front ? 0.7f : 0.45f};
        vehicle.wheelGroups.push_back(group);
        vehicle.wheels.insert(vehicle.wheels.end(), {group.left, group.right});
    }
}

BoxCollider& AddBox(Object& object, const Bounds& box, const VehicleSetup& setup) {
    object.SetLayer(setup.layer);
    auto& collider = object.Add<BoxCollider>(box.Size(), box.Center());
    collider.friction = BodyFriction;
    collider.bounciness = BodyBounciness;
    return collider;
}

Rigidbody& AddBody(Object& root, const VehicleSetup& setup) {
    root.SetTag(setup.tag);
    root.SetLayer(setup.layer);
    auto& body = root.Add<Rigidbody>(setup.mass);
    body.interpolate = body.continuous = true;
    body.SetCenterOfMass(setup.centerOfMass);

    Object& colliders = root.AddChild("Colliders");
    Bounds whole;
    for (const Bounds& box : setup.boxes) {
        AddBox(whole.IsEmpty() ? root : colliders, box, setup);
        whole.Include(box);
    }
    // A vehicle's weight lies nearer its middle than a solid box's does.
    constexpr float RadiusPerSize = 0.26f;
    const Vec3 size = Max(whole.Size(), Vec3::One);
    body.SetGyrationRadii(Vec3{std::hypot(size.y, size.z), std::hypot(size.x, size.z), std::hypot(size.x, size.y)} *
                          RadiusPerSize);
    return body;
}

void TuneCar(VehicleController& vehicle) {
    // A little more grip behind makes the limit safe; throttle and handbrake are what take it away.
    for (Wheel* wheel : {&*vehicle.wheelGroups[1].left, &*vehicle.wheelGroups[1].right}) {
        wheel->tyre.lateral = {.stiffness = 1.25f, .grip = 1.19f};
    }
}

void TuneHeavyEngine(VehicleController& vehicle, float limiterRpm) {
    vehicle.engine.limiterRpm = limiterRpm;
    vehicle.engine.idleRpm = 650;
    vehicle.engine.revUpSeconds = 0.6f;
    vehicle.clutch.engagementRpm = 750;
    vehicle.clutch.engagementRange = 300;
    vehicle.clutch.throttleOffset = 300;
    vehicle.gearbox.upshiftRpm = 0.9f * limiterRpm;
    vehicle.gearbox.downshiftRpm = 0.4f * limiterRpm;
    vehicle.spinGuard.startAngle = 5;
}

void TuneForklift(VehicleController& vehicle) {
    TuneHeavyEngine(vehicle, 2600);
    vehicle.gearbox.ratios = {-1.6f, 0, 1.7f, 1};
    vehicle.steering.maxAngle = 55;
    vehicle.steering.turnSeconds = 0.6f;
    vehicle.steering.speedCurve = Curve::Smooth({{0.008f, 1}, {0.025f, 0.45f}, {0.05f, 0.17f}});
    vehicle.wheelGroups[0].steerCoefficient = 0;
    vehicle.wheelGroups[1].steerCoefficient = -1;
    vehicle.differentials[VehicleController::CentreDifferential].bias = 1;
    vehicle.differentials[VehicleController::FrontDifferential] = {.powerStiffness = 0.2f, .coastStiffness = 0};
    // Steering from behind swings it about at any speed; that is no slide.
    vehicle.spinGuard.strength = 0;
    // It starts and stops gently, or its load would slide off the forks.
    vehicle.brakes.maxTorque *= 0.22f;
    // Let go, its drive holds it back harder than the foot brake alone, yet short of what tips a pallet on the forks.
    vehicle.brakes.driveHold = 1.6f;
    for (const Ref<Wheel>& wheel : vehicle.wheels) wheel->tyre.longitudinal.grip = 0.7f;
    vehicle.rollCentre = 0.9f;
}

void TuneTruck(VehicleController& vehicle, const VehicleSetup& setup) {
    TuneHeavyEngine(vehicle, 2500);
    vehicle.gearbox.ratios = {-6, 0, 8, 5.7f, 4.1f, 3, 2.25f, 1.7f, 1.3f, 1};
    vehicle.gearbox.shiftDuration = 0.3f;
    vehicle.steering.turnSeconds = 0.4f;
    vehicle.dragArea = 5;
    vehicle.rollCentre = 0.8f;
    vehicle.hitch = vehicle.object().Add<TrailerHitch>();
    vehicle.hitch->point = setup.couplingPoint;
}

void TuneTrailer(VehicleController& vehicle, const VehicleSetup& setup) {
    vehicle.isTrailer = true;
    vehicle.spinGuard.strength = 0;
    vehicle.dragArea = 2;
    vehicle.rollCentre = 0.8f;
    for (WheelGroup& group : vehicle.wheelGroups) {
        group.steerCoefficient = 0;
        group.brakeCoefficient = 0.6f / static_cast<float>(vehicle.wheelGroups.size());
    }
    // Its legs stand well behind the kingpin, to leave room for the truck, and are a little short, so that the truck
    // lifts the trailer off them.
    constexpr float LegsBehind = 2.6f, LegsShort = 0.03f;
    const Vec3 pin = setup.couplingPoint;
    const float halfWidth = setup.axles[0].halfTrack;
    const Bounds legs{{-halfWidth, LegsShort, pin.z - LegsBehind - 0.3f}, {halfWidth, pin.y, pin.z - LegsBehind}};
    BoxCollider& stand = AddBox(vehicle.object().AddChild("Stand"), setup.stand.IsEmpty() ? legs : setup.stand, setup);
    stand.friction = StandFriction;
    auto& coupling = vehicle.object().Add<TrailerCoupling>();
    coupling.point = pin;
    coupling.stand = stand.object();
}

}  // namespace

VehicleController& SetUpVehicle(Object& root, const VehicleSetup& setup) {
    if (setup.axles.size() < (setup.kind == VehicleKind::Trailer ? 1u : 2u)) {
        throw std::invalid_argument("A vehicle has too few axles: " + root.Name());
    }
    Rigidbody& body = AddBody(root, setup);
    auto& vehicle = root.Add<VehicleController>();
    vehicle.body = body;
    AddWheels(vehicle, setup);

    const float radius = (setup.kind == VehicleKind::Forklift ? setup.axles.front() : setup.axles.back()).radius;
    // Enough for the front brakes to reach the limit of good tyres.
    vehicle.brakes.maxTorque = 0.9f * setup.mass * Gravity * radius;
    vehicle.engine.maxPower = setup.power;
    vehicle.differentials[VehicleController::CentreDifferential].bias = setup.frontDrive;
    switch (setup.kind) {
        case VehicleKind::Car: TuneCar(vehicle); break;
        case VehicleKind::Forklift: TuneForklift(vehicle); break;
        case VehicleKind::Truck: TuneTruck(vehicle, setup); break;
        case VehicleKind::Trailer: TuneTrailer(vehicle, setup); break;
    }
    const float topWheelRpm = setup.topSpeed / KmhPerMetrePerSecond / radius * RpmPerRadianPerSecond;
    vehicle.gearbox.finalRatio = vehicle.engine.limiterRpm / (topWheelRpm * vehicle.gearbox.ratios.back());

    vehicle.sounds.AddSources(root, setup.clips);
    if (setup.smokeAndMarks) SkidEffects::AddTo(vehicle);
    return vehicle;
}

}  // namespace vehicle_physics
