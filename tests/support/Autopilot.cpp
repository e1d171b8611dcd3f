#include "support/Autopilot.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Time.h"

using namespace engine;
using namespace vehicle_physics;

namespace test {
namespace {

// It aims at the place that is this far ahead: metres, and seconds at its speed.
constexpr float LookAhead = 5, LookAheadSeconds = 0.45f;
constexpr float ReactionSeconds = 0.25f;
// Further than this from its place on the line, in m, it was put somewhere else.
constexpr float LostDistance = 40;
// Degrees at the road wheels for each rad/s that the car turns too little.
constexpr float YawGain = 12;
// Pedal for each m/s off the target speed.
constexpr float ThrottleGain = 0.5f, BrakeGain = 0.35f;
// Gripping, it lifts off between these drift angles.
constexpr float EasyAngle = 4, LiftAngle = 12;
// The share of the steering error that it takes up each second.
constexpr float SteeringHaste = 30;

// Gripping, it eases the throttle by this share as the cornering passes what it dares.
constexpr float CorneringLift = 0.6f;

// A sliding car corners hard whether it should or not, so only a corner that asks for the first of these, in m/s^2, is
// drifted, and only until it asks for less than the second.
constexpr float DriftEntry = 7, DriftExit = 3.7f;
constexpr float DriftCornering = 6.8f;                // m/s^2, for the speeds of a route
constexpr float NeutralCornering = 6;                 // m/s^2, at which the drift's controls rest
constexpr float DriftForesight = 0.5f;                // s
constexpr float SlowestDrift = 8;                     // m/s
constexpr float WidestDrift = 2.5f, WidestEntry = 2;  // m off the line
constexpr float LongestFlick = 0.55f;                 // s
constexpr float FlickAngle = 3.5f, FlickSteering = 13.5f;
constexpr float FailedDriftSeconds = 2;

// What a control of the drift is at rest, and what it gains for each degree of angle that is missing, each rad/s by
// which the slide deepens, each whole NeutralCornering that is missing, and each m/s. Found by trial on several cars.
struct DriftLaw {
    float rest, angle, deepening, cornering, speed;
    float least, most;
};
constexpr DriftLaw BiteLaw{8, 0.37f, -13.6f, 3, 0, -15, 9};  // degrees into the turn
constexpr DriftLaw ThrottleLaw{0.75f, 0.006f, -0.27f, -0.86f, 0.056f, 0.15f, 1};

constexpr float StuckSpeed = 0.5f, StuckSeconds = 2, BackingSeconds = 1.8f;

void PrintCar(const VehicleController& car) {
    const Vec3 at = car.body->Position();
    fmt::print(
        "{}: at ({:.1f}, {:.1f}, {:.1f}), heading {:.0f}, {:.1f} km/h, gear {}, {:.0f} rpm, drift {:.1f} degrees\n",
        car.object().Name(), at.x, at.y, at.z, car.transform().Euler().y,
        car.VelocityMagnitude() * KmhPerMetrePerSecond, car.gearbox.GearName(), car.engine.OutputRpm(),
        car.SignedSpeed() > 0 ? car.DriftAngle() : 0);
}

VehicleController& RequirePlayerVehicle() {
    const Ref<VehicleController> vehicle = PlayerVehicle();
    if (!vehicle) throw CommandFailure("the player is in no vehicle");
    return *vehicle;
}

// The route is asked for again now and then, so that an event which starts or ends meanwhile is noticed.
void RunAutopilot(const Arguments& arguments) {
    constexpr float AskEvery = 1;
    const Ref<VehicleController> vehicle = RequirePlayerVehicle();
    if (FindRoute(vehicle->transform().WorldPose()).points.empty()) throw CommandFailure("there is no route here");

    const Ref<Autopilot> pilot = Autopilot::TakeOver(*vehicle);
    for (float left = arguments.Number(0); left > 0; left -= AskEvery) {
        if (pilot && vehicle) pilot->Follow(FindRoute(vehicle->transform().WorldPose()));
        RunFor(std::min(left, AskEvery));
    }
    if (!pilot) return;
    pilot->SetEnabled(false);
    pilot->object().Destroy();
}

}  // namespace

Ref<VehicleController> PlayerVehicle() {
    Ref<VehicleController> found;
    for (const Ref<VehicleController>& vehicle : FindAllInScene<VehicleController>()) {
        if (!vehicle->IsActiveAndEnabled() || vehicle->isTrailer) continue;
        if (!found || vehicle->HasTag("Player")) found = vehicle;
    }
    return found;
}

void AddDrivingCommands(Commands& commands) {
    commands["autopilot"] = RunAutopilot;
    commands["car"] = [](const Arguments&) { PrintCar(RequirePlayerVehicle()); };
}

Autopilot& Autopilot::TakeOver(VehicleController& vehicle) {
    auto& pilot = Object::Create("Autopilot").Add<Autopilot>();
    pilot.vehicle = vehicle;
    return pilot;
}

void Autopilot::Follow(Route newRoute) {
    heldDriftSpeed = 0;
    if (newRoute == route) return;
    route = std::move(newRoute);
    line = RacingLine(route, route.drift ? DriftCornering : cornering, braking);
    station = line.IsEmpty() ? 0 : line.Join(vehicle->transform().WorldPose());
}

void Autopilot::HoldDrift(float side, float speed) {
    driftSide = side;
    driftTime = 0;
    heldDriftSpeed = speed;
}

DriverInput Autopilot::Read() {
    if (!vehicle || Time::Delta() == 0 || (line.IsEmpty() && heldDriftSpeed == 0)) return {};
    slide = vehicle->SignedSpeed() > 0 ? vehicle->DriftAngle() : 0;

    Intent intent = heldDriftSpeed > 0 ? Drift(driftSide * NeutralCornering / Square(heldDriftSpeed), heldDriftSpeed)
                                       : FollowLine();
    if (IsBackingOff(intent)) intent = {.wheelAngle = -intent.wheelAngle, .brake = 0.7f};
    last = {InputFor(intent.wheelAngle), Clamp01(intent.throttle), Clamp01(intent.brake), intent.handbrake};
    return last;
}

Autopilot::Intent Autopilot::FollowLine() {
    const Vec3 position = vehicle->body->Position();
    station = line.Advance(station, position);
    if (Distance(line.At(station).position, position) > LostDistance)
        station = line.Join(vehicle->transform().WorldPose());
    // The brake pedal would reverse it once it stands.
    if (HasArrived())
        return {.brake = vehicle->SignedSpeed() > 1 ? 1.0f : 0.0f, .handbrake = vehicle->Speed() < 2 ? 1.0f : 0.0f};

    const float curvature = PursuitCurvature();
    const float targetSpeed = std::max(line.Ahead(station, vehicle->Speed() * ReactionSeconds).speed, 2.0f);
    if (route.drift) ChooseDriftSide(curvature);
    return route.drift && driftSide != 0 ? Drift(curvature, targetSpeed) : Grip(curvature, targetSpeed);
}

// Of the arc that leaves along the vehicle's travel and meets the line ahead.
float Autopilot::PursuitCurvature() const {
    const Rigidbody& body = *vehicle->body;
    const Vec3 travel =
        body.Rotation() *
        (Quat::AngleAxis(slide * InverseLerp(4, SlowestDrift, vehicle->Speed()), Vec3::Up) * Vec3::Forward);
    const float reach = LookAhead + LookAheadSeconds * vehicle->VelocityMagnitude();
    const Vec3 toTarget = (line.Ahead(station, reach).position - body.Position()).WithY(0);
    const float bearing = Clamp(SignedAngle(travel.WithY(0), toTarget, Vec3::Up), -90.0f, 90.0f);
    return 2 * std::sin(bearing * DegToRad) / Clamp(toTarget.Length(), 1.0f, reach);
}

void Autopilot::ChooseDriftSide(float curvature) {
    const float speed = vehicle->VelocityMagnitude();
    const float needed = curvature * Square(speed);
    const float coming = line.Ahead(station, speed * DriftForesight).curvature * Square(speed);
    const float offLine = Distance(line.At(station).position.WithY(0), vehicle->body->Position().WithY(0));
    if (driftSide != 0) {
        const bool failed =
            speed < SlowestDrift * 0.75f || (driftTime > FailedDriftSeconds && std::abs(slide) < EasyAngle);
        if ((needed + coming) / 2 * driftSide < DriftExit || offLine > WidestDrift || failed) driftSide = 0;
        return;
    }
    // It may flick a little before the turn has fully begun.
    constexpr float Early = 0.002f;  // 1/m
    const float asked = std::min(std::abs(coming), needed * Sign(coming) + Early * Square(speed));
    if (asked > DriftEntry && speed > SlowestDrift && offLine < WidestEntry) {
        driftSide = Sign(coming);
        driftTime = 0;
    }
}

Autopilot::Intent Autopilot::Grip(float curvature, float targetSpeed) const {
    const float speed = vehicle->SignedSpeed();
    const float greatestTurn = 1.5f * cornering / std::max(speed, 1.0f);
    const float turnError = Clamp(speed * curvature, -greatestTurn, greatestTurn) - vehicle->body->AngularVelocity().y;
    const float sliding = InverseLerp(EasyAngle, LiftAngle, std::abs(slide)) * InverseLerp(4, SlowestDrift, speed);
    const float strain = InverseLerp(0.6f, 1.4f, std::abs(curvature) * Square(speed) / cornering);
    const float tightest = greatestTurn / std::max(speed, 1.0f);
    return {.wheelAngle = std::atan(Wheelbase() * Clamp(curvature, -tightest, tightest)) * RadToDeg +
                          YawGain * turnError + slide * sliding,
            .throttle =
                Clamp01((targetSpeed - speed) * ThrottleGain) * (1 - 0.85f * sliding) * (1 - CorneringLift * strain),
            .brake = (speed - targetSpeed - 0.5f) * BrakeGain};
}

// The front wheels, pointed along their travel and then turned by a few degrees of bite, set the angle of the slide.
// The throttle sets the line: more of it takes grip from the rear and runs wider.
Autopilot::Intent Autopilot::Drift(float curvature, float targetSpeed) {
    const float depth = -slide * driftSide;
    driftTime += Time::Delta();
    if (driftTime < LongestFlick && depth < FlickAngle)
        return {.wheelAngle = FlickSteering * driftSide, .throttle = 0.6f, .handbrake = 1};

    const float speed = std::max(vehicle->VelocityMagnitude(), 1.0f);
    const float pull = Clamp(curvature * driftSide * Square(speed) / NeutralCornering, -1.0f, 2.0f);
    const float wanted = driftAngle * (heldDriftSpeed > 0 ? 1 : Clamp(1 + 1.3f * (pull - 1), 0.57f, 1.35f));
    const float yawRate = vehicle->body->AngularVelocity().y * driftSide;
    const float deepening = yawRate - Clamp(pull, 0.35f, 1.1f) * NeutralCornering / speed;
    const auto apply = [&](const DriftLaw& law) {
        return Clamp(law.rest + law.angle * (wanted - depth) + law.deepening * deepening + law.cornering * (pull - 1) +
                         law.speed * (targetSpeed - speed),
                     law.least, law.most);
    };
    const float frontAxleSwing = Wheelbase() / 2 * yawRate / speed * RadToDeg;
    return {.wheelAngle = slide + (frontAxleSwing + apply(BiteLaw)) * driftSide, .throttle = apply(ThrottleLaw)};
}

bool Autopilot::IsBackingOff(const Intent& intent) {
    // A handbrake that is not its own is an event's countdown.
    const bool heldBack = vehicle->input.handbrake > 0;
    const bool stuck =
        intent.throttle > 0 && !heldBack && backingTime <= 0 && vehicle->VelocityMagnitude() < StuckSpeed;
    stuckTime = stuck ? stuckTime + Time::Delta() : 0;
    backingTime = stuckTime > StuckSeconds ? BackingSeconds : backingTime - Time::Delta();
    return backingTime > 0;
}

float Autopilot::InputFor(float wheelAngle) {
    // The vehicle's input still holds what came of the last frame's steering.
    const Steering& steering = vehicle->steering;
    const float aligning = steering.AligningAngle(slide);
    const float wanted =
        Clamp((wheelAngle - aligning) / std::max(steering.ReachAt(vehicle->Speed()), 1.0f), -1.0f, 1.0f);
    const float share = std::min(1.0f, SteeringHaste * Time::Delta());
    return Clamp(last.steering + (wanted - vehicle->input.Steering()) * share, -1.0f, 1.0f);
}

float Autopilot::Wheelbase() const {
    return Distance(vehicle->wheels[0]->transform().LocalPosition(), vehicle->wheels[2]->transform().LocalPosition());
}

}  // namespace test
