#include "packages/vehicle_physics/VehicleController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "packages/vehicle_physics/ChassisSolver.h"
#include "packages/vehicle_physics/InputProvider.h"
#include "packages/vehicle_physics/TrailerHitch.h"

using namespace engine;

namespace vehicle_physics {
namespace {

constexpr float AirDensity = 1.2f;  // kg/m^3
constexpr float RestSpeed = 0.5f;   // m/s
// Below this speed a vehicle with nothing pressed is braked this hard, so that it comes to rest rather than creep on at
// idle or roll on after a pedal lets go.
constexpr float SettlingSpeed = 2;  // m/s
constexpr float SettlingBrake = 0.3f;
// The drift angle fades in between these speeds, in m/s; below them it is only the geometry of a tight turn.
constexpr float SlowestDrift = 2, FullDrift = 5;
constexpr float SlidingAngle = 8;  // degrees
constexpr float PedalDown = 0.02f;
// How much more sharply the inner wheel steers, from parallel (0) to rolling about one point (1).
constexpr float Ackermann = 0.3f;
// In the air, tumbling dies away at this rate in 1/s, so that a jump lands on the wheels.
constexpr float AirSteadying = 2;

}  // namespace

float VehicleController::SignedSpeed() const {
    return Dot(body->Velocity(), body->Rotation() * Vec3::Forward);
}

float VehicleController::DriftAngle() const {
    const Vec2 travel = (body->Rotation().Inverse() * body->Velocity()).XZ();
    return travel.Length() < SlowestDrift ? 0 : std::atan2(travel.x, travel.y) * RadToDeg;
}

bool VehicleController::IsGrounded() const {
    return std::all_of(wheels.begin(), wheels.end(), [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
}

Ref<Rigidbody> VehicleController::CoupledBody() const {
    const Ref<VehicleController> partner = hitch ? hitch->Trailer() : towedBy;
    return partner ? partner->body : nullptr;
}

void VehicleController::OnCreate() {
    if (!body) body = Get<Rigidbody>();
    body->AddEffector(this);
}

void VehicleController::OnEnable() {
    if (!isTrailer) engine.Start();
}

void VehicleController::OnDisable() {
    input = {};
    lights.Update(false, false, 0);
    sounds.Silence();
}

void VehicleController::OnUpdate() {
    if (!isTrailer) {
        const DriverInput& driver = InputProvider::Merged();
        input.SetSteering(driver.steering);
        input.throttle = driver.throttle;
        input.brake = driver.brake;
        input.handbrake = driver.handbrake;
        input.horn = driver.horn;
        lights.Press(driver);
    }
    if (towedBy) {
        lights = towedBy->lights;
    } else {
        lights.Update(pedals.brake > PedalDown, gearbox.Gear() < 0, Time::Delta());
    }
    sounds.Update(*this, Time::Delta());
    for (const Ref<Wheel>& wheel : wheels) wheel->PoseVisuals(body->IsKinematic() ? 0 : Time::Delta());
}

void VehicleController::OnPhysicsStep() {
    // The engine and its requests are looked after even while the body is held still.
    if (!body->IsKinematic()) return;
    StepControls(Time::Delta());
    engine.Spin(Time::Delta());
    for (const Ref<Wheel>& wheel : wheels) wheel->state = {.previousLength = wheel->spring.length};
}

void VehicleController::OnCollisionEnter(const Collision& collision) {
    sounds.PlayCrash(collision);
}

VehicleController::Pedals VehicleController::ReadPedals() const {
    if (towedBy) return {.brake = towedBy->pedals.brake, .parked = towedBy->pedals.parked};
    if (isTrailer || !IsActiveAndEnabled()) return {.parked = true};

    Pedals read{Clamp01(input.throttle), Clamp01(input.brake), Clamp01(input.handbrake)};
    if (gearbox.Gear() < 0) std::swap(read.drive, read.brake);
    const bool pullingAway = read.drive > PedalDown && gearbox.Gear() != 0;
    read.parked = brakes.holdAtRest && !pullingAway && VelocityMagnitude() < RestSpeed;
    const bool untouched = read.drive <= PedalDown && read.brake <= PedalDown && read.handbrake <= PedalDown;
    if (read.parked) return read;
    if (read.drive <= PedalDown) read.brake = std::max(read.brake, brakes.driveHold);
    if (brakes.holdAtRest && untouched && VelocityMagnitude() < SettlingSpeed) {
        read.brake = std::max(read.brake, SettlingBrake);
    }
    return read;
}

Gearbox::Speeds VehicleController::DrivenSpeeds() const {
    if (wheelGroups.size() < 2) return {};
    const float frontShare = Clamp01(differentials[CentreDifferential].bias);
    const auto spinOf = [](const WheelGroup& axle) { return (axle.left->state.spin + axle.right->state.spin) / 2; };
    const float radius = Lerp(wheelGroups[1].left->radius, wheelGroups[0].left->radius, frontShare);
    // By the whole velocity, so that a slide is not taken for slowing down.
    return {Lerp(spinOf(wheelGroups[1]), spinOf(wheelGroups[0]), frontShare),
            std::copysign(body->Velocity().XZ().Length(), SignedSpeed()) / radius,
            std::abs(SlideAngle()) > SlidingAngle};
}

void VehicleController::StepControls(float dt) {
    const bool listening = IsActiveAndEnabled() && !isTrailer;
    if (!listening) input = {};
    if (input.engineStartStop) engine.Start();
    const Gearbox::Speeds speeds = DrivenSpeeds();
    gearbox.Update(input, engine, speeds, dt);
    input.shiftUp = input.shiftDown = input.engineStartStop = false;

    pedals = ReadPedals();
    const float throttle = gearbox.IsShifting() ? 0 : pedals.drive;
    engine.Update(throttle, RevLimit(speeds.road), dt);
    const float drivenHandbrake = differentials[CentreDifferential].bias < 1 ? pedals.handbrake : 0;
    clutch.Update(engine, gearbox, throttle, drivenHandbrake > PedalDown || pedals.parked, dt);
    SteerWheels(dt);
}

float VehicleController::RevLimit(float roadSpeed) const {
    if (clutch.input < 1 || gearbox.Gear() == 0) return engine.limiterRpm;
    const float roadRpm = roadSpeed * gearbox.TotalRatio() * RpmPerRadianPerSecond;
    return tractionControl.RevLimit(roadRpm, engine.limiterRpm, input.Steering(), SlideAngle());
}

// The drift angle as far as it is a slide: nothing in reverse or at walking pace.
float VehicleController::SlideAngle() const {
    if (gearbox.Gear() < 0) return 0;
    return DriftAngle() * InverseLerp(SlowestDrift, FullDrift, VelocityMagnitude());
}

void VehicleController::SteerWheels(float dt) {
    if (wheelGroups.size() < 2) return;
    steering.Update(input.Steering(), Speed(), SignedSpeed() > 0 ? SlideAngle() : 0, dt);
    const float wheelbase = std::abs(wheelGroups[0].left->transform().LocalPosition().z -
                                     wheelGroups[1].left->transform().LocalPosition().z);
    const float curvature = std::sin(steering.Angle() * DegToRad) / std::max(wheelbase, TinyLength);
    for (const WheelGroup& group : wheelGroups) {
        for (Wheel* wheel : {&*group.left, &*group.right}) {
            const float inward = Ackermann * curvature * wheel->transform().LocalPosition().x;
            wheel->state.steerAngle = steering.Angle() * group.steerCoefficient * (1 + inward);
        }
    }
}

void VehicleController::AddBodyForces(BodyMotion& motion, float dt) {
    const Vec3 airForce = motion.velocity * (-AirDensity / 2 * dragArea * motion.velocity.Length());
    motion.velocity += Scale(airForce, motion.inverseMass) * dt;

    const Vec3 up = motion.pose.rotation * Vec3::Up;
    const float slide = SlideAngle();
    const float slideRate = DeltaAngle(std::exchange(previousDriftAngle, slide), slide) * DegToRad / dt;
    if (std::none_of(wheels.begin(), wheels.end(), [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); })) {
        motion.angularVelocity -= ProjectOnPlane(motion.angularVelocity, up) * (AirSteadying * dt);
    } else if (pedals.handbrake <= PedalDown || std::abs(slide) < spinGuard.fullAngle) {
        // A handbrake that is held on through the guard asks for a spin, and gets it.
        const float effort = std::max(engine.Load(), pedals.handbrake);
        motion.angularVelocity += up * (spinGuard.Correction(slide, slideRate, VelocityMagnitude(), effort) * dt);
    }
}

void VehicleController::Act(float dt) {
    StepControls(dt);
    // Only a vehicle that nobody drives may sleep; the settings of the others can change at any time.
    if (!pedals.parked || (IsActiveAndEnabled() && !isTrailer)) body->WakeUp();
    if (body->IsSleeping()) return engine.Spin(dt);

    BodyMotion motion = body->Motion();
    AddBodyForces(motion, dt);
    ChassisSolver(*this, motion, {pedals.brake, pedals.handbrake, pedals.parked}, dt).Solve();
    body->SetMotion(motion);
    if (IsActiveAndEnabled()) return;
    for (const Ref<Wheel>& wheel : wheels) wheel->PoseVisuals(dt);
}

}  // namespace vehicle_physics
