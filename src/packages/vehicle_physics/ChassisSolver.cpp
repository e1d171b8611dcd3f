/*
 * Solves one physics step of a vehicle in two stages. The constructor builds the wheel corners
 * axle by axle, casts their rays, and fixes the limits and mobilities that hold for the whole
 * step. Solve then runs the sub-steps on the body's velocities, the wheels' spins and the engine's
 * speed, and Finish stores the last impulses as forces and torques. The next step's solver starts
 * from those stored values, so wheel state and clutch torque carry the solution from step to step.
 * The engine and clutch must have had their own updates for the step before the constructor reads
 * them.
 */
#include "packages/vehicle_physics/ChassisSolver.h"

#include <algorithm>

#include "engine/physics/Physics.h"

using namespace engine;

namespace vehicle_physics {
namespace {

constexpr int SubSteps = 16;
constexpr float Gravity = -Physics::Gravity.y;
// A wheel, with its shafts and brake, resists spinning up like this share of the mass that it carries.
constexpr float WheelMassShare = 0.035f;
// Ground that leans more than 60 degrees against the vehicle is a wall.
constexpr float SteepestGround = 0.5f;
// A wheel climbs a step no faster than this, in m/s, as a round tyre would.
constexpr float ClimbSpeed = 2;
// Slip is measured against at least this rolling speed, in m/s.
constexpr float StandingSpeed = 1e-3f;
// The anti-lock brakes hold these slips. The rear keeps more of its sideways grip, so the car stays straight.
constexpr float FrontBrakeSlip = 0.11f, RearBrakeSlip = 0.07f;
constexpr float LockingSpeed = 1;  // m/s
// These are the first four corners, so only the first two axles are driven; the columns of
// LockWeights follow the order left, right, left, right.
constexpr int DrivenWheels = 4;

// Which wheels each differential ties together: it acts on the speed sum(weight * spin).
constexpr float LockWeights[3][DrivenWheels] = {{1, -1, 0, 0}, {0, 0, 1, -1}, {0.5f, 0.5f, -0.5f, -0.5f}};

// The change that brings an accumulated friction impulse nearest to ending the slip.
float Rub(float& impulse, float slip, float mobility, float low, float high) {
    // Clamping the running total, not the change, lets a later visit take back what an earlier one
    // gave. With impulse 3, slip -2, mobility 0.5 and limits of 5 either way, the total would be
    // 7, is held at 5, and 2 is returned for the caller to apply.
    const float before = std::exchange(impulse, Clamp(impulse - slip / mobility, low, high));
    return impulse - before;
}

}  // namespace

// Members are initialised in the order of their declaration, and subStep has to precede the two
// velocity steps that are computed from it. A vehicle without wheels divides its mass by one.
ChassisSolver::ChassisSolver(VehicleController& vehicle, BodyMotion& motion, Braking braking, float dt)
    : vehicle(vehicle),
      motion(motion),
      braking(braking),
      dt(dt),
      subStep(dt / SubSteps),
      massPerWheel(vehicle.body->Mass() / static_cast<float>(std::max<std::size_t>(vehicle.wheels.size(), 1))),
      velocityStep(motion.acceleration * subStep),
      angularVelocityStep(motion.angularAcceleration * subStep) {
    // The drive is split twice, by the centre bias and then by the axle's own. A centre bias of
    // 0.4 with even axles gives the front wheels 0.2 each and the rear wheels 0.3 each; later
    // axles get none.
    const float frontShare = Clamp01(vehicle.differentials[VehicleController::CentreDifferential].bias);
    // Corners come in pairs and MostWheels is even, so one free place means two. Axles beyond the
    // sixth are left out.
    for (std::size_t axle = 0; axle < vehicle.wheelGroups.size() && cornerCount < MostWheels; ++axle) {
        const float share = axle == 0 ? frontShare : axle == 1 ? 1 - frontShare : 0;
        AddAxle(vehicle.wheelGroups[axle], share, axle < 2 ? Clamp01(vehicle.differentials[axle].bias) : 0);
    }
    // All springs must have their new lengths before any axle is prepared, because the anti-roll
    // force compares the two sides.
    ProbeGround();
    for (std::size_t axle = 0; 2 * axle < cornerCount; ++axle) {
        PrepareAxle(vehicle.wheelGroups[axle], corners[2 * axle], corners[2 * axle + 1], axle == 0);
    }
    // Leaving here keeps ratio, clutchImpulse and engineMobility at zero: SubStep then skips the
    // driveline, and Finish records a clutch torque of zero.
    if (cornerCount < DrivenWheels || vehicle.clutch.Capacity() <= 0) return;

    ratio = vehicle.gearbox.TotalRatio();
    clutchMobility = engineMobility = 1 / vehicle.engine.Inertia();
    // The share counts twice, hence the square: once for how much of the impulse reaches the
    // wheel, and once for how much the wheel's spin counts in the shaft speed.
    for (const Corner& corner : Corners()) clutchMobility += Square(ratio * corner.driveShare) * corner.mobility;
    // The torque of the last step is clamped again, since the clutch may carry less by now.
    clutchImpulse = Clamp(vehicle.clutch.torque, -vehicle.clutch.Capacity(), vehicle.clutch.Capacity()) * subStep;
    for (int differential = 0; differential < 3; ++differential) {
        for (int i = 0; i < DrivenWheels; ++i) {
            const float weight = LockWeights[differential][i];
            // With a centre bias of 0.4 this gives 0.4 for the front differential, 0.6 for the
            // rear and 1 for the centre.
            lockShares[differential] += weight != 0 ? corners[i].driveShare : 0;
            lockMobilities[differential] += Square(weight) * corners[i].mobility;
        }
    }
}

void ChassisSolver::AddAxle(const WheelGroup& group, float driveShare, float leftShare) {
    Corner& left = corners[cornerCount++];
    Corner& right = corners[cornerCount++];
    left.wheel = &*group.left;
    right.wheel = &*group.right;
    left.driveShare = driveShare * leftShare;
    right.driveShare = driveShare * (1 - leftShare);
    for (Corner* corner : {&left, &right}) {
        corner->radius = std::max(corner->wheel->radius, TinyLength);
        // For 400 kg per wheel and a radius of 0.3 m the inertia is 0.035 * 400 * 0.09 = 1.26 kg
        // m^2, and the mobility about 0.79.
        corner->mobility = 1 / (WheelMassShare * massPerWheel * Square(corner->radius));
        corner->spin = corner->wheel->state.spin;
        const Tyre& tyre = corner->wheel->tyre;
        corner->slipCurve = &tyre.SlipCurve();
        corner->stiffness = {std::max(tyre.lateral.stiffness, TinyLength),
                             std::max(tyre.longitudinal.stiffness, TinyLength)};
    }
}

// All wheels at once, since their rays lie close together.
void ChassisSolver::ProbeGround() {
    const Vec3 up = motion.pose.rotation * Vec3::Up;
    std::array<Ray, MostWheels> rays;
    std::array<float, MostWheels> lengths;
    std::array<std::optional<RaycastHit>, MostWheels> hits;
    for (std::size_t i = 0; i < cornerCount; ++i) {
        const Corner& corner = corners[i];
        // From a radius above the spring's top, so that ground which has risen past the hub is still found.
        rays[i] = {corner.wheel->transform().Position() + up * corner.radius, -up};
        // One radius lies above the spring's top and one below the hub at full travel. With radius
        // 0.3 and travel 0.2 the ray is 0.8 long, and a hit at 0.7 means a spring length of 0.1.
        lengths[i] = corner.wheel->spring.Travel() + 2 * corner.radius;
    }
    const LayerMask layers = Physics::LayersMet(vehicle.object().Layer()) & DefaultQueryLayers;
    Physics::Raycasts({rays.data(), cornerCount}, {lengths.data(), cornerCount},
                      {layers & ~vehicle.body->ExcludeLayers(), Triggers::Ignore, vehicle.body.Get()},
                      {hits.data(), cornerCount});
    for (std::size_t i = 0; i < cornerCount; ++i) Land(corners[i], up, hits[i]);
}

void ChassisSolver::PrepareAxle(const WheelGroup& group, Corner& left, Corner& right, bool front) {
    const Spring& leftSpring = left.wheel->spring;
    // Positive when the left spring is the shorter one, which pushes the left side up and relieves
    // the right by as much. It is dropped unless both wheels are down, as the pair of forces would
    // otherwise lose one half.
    const float antiRoll = group.antiRoll * leftSpring.Rate() * (right.wheel->spring.length - leftSpring.length);
    const bool bothDown = left.grounded && right.grounded;
    PrepareSpring(left, bothDown ? antiRoll : 0);
    PrepareSpring(right, bothDown ? -antiRoll : 0);
    PrepareBrake(left, group, front);
    PrepareBrake(right, group, front);
}

void ChassisSolver::Land(Corner& corner, Vec3 up, const std::optional<RaycastHit>& hit) {
    Wheel& wheel = *corner.wheel;
    Spring& spring = wheel.spring;
    wheel.state.previousLength = spring.length;
    // A coupled vehicle does not count as ground. Testing that the hit has a body at all keeps
    // ground without one from matching an absent coupling.
    const bool coupled = hit && hit->body && hit->body == vehicle.CoupledBody();
    corner.grounded = wheel.state.grounded = hit && !coupled && Dot(hit->normal, up) > SteepestGround;
    if (!corner.grounded) {
        // In the air the spring extends gradually, by 4 cm in a step of 0.02 s. The corner's
        // impulses stay zero, so no old tyre force is left over for the landing.
        spring.length = MoveTowards(spring.length, spring.Travel(), ClimbSpeed * dt);
        return;
    }
    wheel.state.contactPoint = hit->point;
    wheel.state.contactNormal = hit->normal;

    const Vec3 heading = motion.pose.rotation * (Quat::AngleAxis(wheel.state.steerAngle, Vec3::Up) * Vec3::Forward);
    const Vec3 side = Cross(hit->normal, heading).Normalized();
    // The second cross product lays the steered heading into the plane of the ground, so that tyre
    // forces act along a slope and not into it.
    const Vec3 forward = Cross(side, hit->normal);
    // Sideways grip acts this far above the contact point: at 0 it has its full leverage to roll
    // the body, at 1 it acts level with the centre of mass.
    const float rollCentreHeight = vehicle.rollCentre * Dot(motion.centerOfMass - hit->point, up);
    corner.normal = {motion, hit->point, hit->normal};
    corner.forward = {motion, hit->point, forward};
    corner.side = {motion, hit->point + up * rollCentreHeight, side};
    // A forward impulse speeds up the body and slows the wheel's spin, and both change the
    // sliding, so the two mobilities add up.
    corner.forwardMobility = corner.forward.Mobility() + Square(corner.radius) * corner.mobility;
    // Loose things get no push back, so only what cannot be pushed carries the wheel along.
    if (hit->body && hit->body->IsKinematic()) {
        const Vec3 velocity = hit->body->VelocityAt(hit->point);
        corner.groundVelocity = {Dot(velocity, side), Dot(velocity, hit->normal), Dot(velocity, forward)};
    }

    const float closing = std::max(0.0f, corner.groundVelocity.y - corner.normal.Speed(motion));
    // The spring may shorten only as fast as the body closes in plus ClimbSpeed. A kerb of 10 cm
    // met at no closing speed is thus climbed at 4 cm per step of 0.02 s, while ground that falls
    // away is followed at once.
    spring.length = std::max(hit->distance - 2 * corner.radius, spring.length - (closing + ClimbSpeed) * dt);
}

void ChassisSolver::PrepareSpring(Corner& corner, float antiRollForce) {
    if (!corner.grounded) return;
    const Wheel& wheel = *corner.wheel;
    const Spring& spring = wheel.spring;
    corner.springImpulse = (spring.ForceAt(spring.length) + antiRollForce) * subStep;
    // Critical damping is 2 * sqrt(rate * mass), scaled by the ratio. A rate of 30000 N/m, 400 kg
    // and a ratio of 0.5 give about 3460 N s/m before the sub-step is multiplied in.
    corner.damping = 2 * spring.dampingRatio * std::sqrt(std::max(spring.Rate(), 0.0f) * massPerWheel) * subStep;

    // The load is estimated once from the velocity at the start of the step, and the tyre limits
    // drawn from it hold for every sub-step.
    const float damperImpulse = corner.damping * (corner.groundVelocity.y - corner.normal.Speed(motion));
    const float load = std::max(corner.springImpulse + damperImpulse, 0.0f) / subStep;
    corner.forwardLimit = wheel.tyre.longitudinal.Limit(load, massPerWheel * Gravity) * subStep;
    corner.sideLimit = wheel.tyre.lateral.Limit(load, massPerWheel * Gravity) * subStep;
    corner.forwardImpulse = Clamp(wheel.state.driveForce * subStep, -corner.forwardLimit, corner.forwardLimit);
    corner.sideImpulse = Clamp(wheel.state.sideForce * subStep, -corner.sideLimit, corner.sideLimit);
    // This assigns the limit and PrepareBrake adds to it, so the spring has to be prepared first.
    corner.brakeLimit = wheel.tyre.rollingResistance * load * corner.radius * subStep;
}

void ChassisSolver::PrepareBrake(Corner& corner, const WheelGroup& group, bool front) {
    const Brakes& brakes = vehicle.brakes;
    const float pedal = braking.pedal * group.brakeCoefficient;
    const float handbrake = braking.handbrake * group.handbrakeCoefficient;
    corner.brakeLimit += std::max(0.0f, brakes.maxTorque * (braking.parked ? 1 : pedal + handbrake)) * subStep;
    corner.brakeImpulse = Clamp(corner.wheel->state.brakeTorque * subStep, -corner.brakeLimit, corner.brakeLimit);

    // At walking pace and below, or in the air, anti-lock stays off and the target remains zero,
    // so the brakes can stop the wheel fully.
    const bool rolling = corner.grounded && std::abs(corner.forward.Speed(motion)) > LockingSpeed;
    if (brakes.antiLock && rolling && handbrake <= 0) {
        const float slip = front ? FrontBrakeSlip : RearBrakeSlip;
        // Grip measures slip multiplied by stiffness, so the division turns the wanted slip back
        // into a ratio of speeds. At a stiffness of 1 a front wheel is held at 0.89 of road speed.
        corner.brakeTarget = 1 - Clamp01(slip / corner.wheel->tyre.longitudinal.stiffness);
    }
}

// Call it once per solver: supportSum keeps growing, and Finish takes the accelerations off each
// time.
void ChassisSolver::Solve() {
    for (int i = 0; i < SubSteps; ++i) SubStep();
    Finish();
}

void ChassisSolver::SubStep() {
    // On a copy, whose velocities can stay in registers: the motion is reached by reference, so any store to a corner
    // might have changed it.
    BodyMotion body = motion;
    body.velocity += velocityStep;
    body.angularVelocity += angularVelocityStep;
    vehicle.engine.Spin(subStep);

    // The totals of the previous sub-step are applied in full before anything is solved, so each
    // solver below sees the effect of all the others and adds only its correction.
    ApplyClutch(clutchImpulse);
    for (int i = 0; i < 3; ++i) ApplyLock(i, lockImpulses[i]);
    for (Corner& corner : Corners()) {
        corner.spin += (corner.brakeImpulse - corner.forwardImpulse * corner.radius) * corner.mobility;
        if (!corner.grounded) continue;
        Support(corner, body);
        corner.forward.Apply(body, corner.forwardImpulse);
        corner.side.Apply(body, corner.sideImpulse);
    }

    if (ratio != 0) {
        SolveClutch();
        SolveDifferentials();
    }
    for (Corner& corner : Corners()) {
        // The brake goes first, so that the tyre reacts to the spin it leaves.
        Brake(corner, body);
        if (corner.grounded) Grip(corner, body);
    }
    motion.velocity = body.velocity;
    motion.angularVelocity = body.angularVelocity;
}

void ChassisSolver::Support(Corner& corner, BodyMotion& body) {
    const float closing = corner.groundVelocity.y - corner.normal.Speed(body);
    // The ground can push but not pull, so a strong rebound damper ends at zero.
    const float impulse = std::max(0.0f, corner.springImpulse + corner.damping * closing);
    corner.normal.Apply(body, impulse);
    corner.supportSum += impulse;
}

void ChassisSolver::Grip(Corner& corner, BodyMotion& body) {
    const float rolling = corner.forward.Speed(body) - corner.groundVelocity.z;
    const Vec2 sliding{corner.side.Speed(body) - corner.groundVelocity.x, rolling - corner.spin * corner.radius};
    const Vec2 stiffness = corner.stiffness;
    const float weightedSliding = std::max(Scale(sliding, stiffness).Length(), StandingSpeed * TinyLength);
    // A wheel rolling at 20 m/s whose tread moves at 18 slides by 2, a slip of 0.1 at a stiffness
    // of 1.
    const float slip = weightedSliding / std::max(std::abs(rolling), StandingSpeed);
    const float share = std::max(corner.slipCurve->Evaluate(std::min(slip, 1.0f)), 0.0f);

    // In the terms of the derivation: the dampers c, and L' multiplied through by c so that no grip is no trouble.
    const float sideDamper = corner.sideLimit * share * stiffness.x / weightedSliding;
    // Both directions share one slip and one curve value, so sliding in one direction uses up grip
    // in the other.
    const float forwardDamper = corner.forwardLimit * share * stiffness.y / weightedSliding;
    // This is L' - L. With L = 0, c = 100, v = 2 and m = 0.01 the change is -200 / 2 = -100, which
    // halves the sliding to 1.
    const float sideChange = -(corner.sideImpulse + sideDamper * sliding.x) / (1 + sideDamper * corner.side.Mobility());
    const float forwardChange =
        -(corner.forwardImpulse + forwardDamper * sliding.y) / (1 + forwardDamper * corner.forwardMobility);

    corner.sideImpulse += sideChange;
    corner.forwardImpulse += forwardChange;
    corner.side.Apply(body, sideChange);
    corner.forward.Apply(body, forwardChange);
    corner.spin -= forwardChange * corner.radius * corner.mobility;
    corner.sliding = sliding;
    corner.slip = slip;
}

void ChassisSolver::Brake(Corner& corner, const BodyMotion& body) {
    float low = -corner.brakeLimit;
    float high = corner.brakeLimit;
    float target = 0;
    if (corner.brakeTarget > 0) {
        // At 20 m/s, a radius of 0.3 and a target of 0.89 this is about 59 rad/s. A wheel already
        // slower than that has its brake eased.
        target = corner.brakeTarget * (corner.forward.Speed(body) - corner.groundVelocity.z) / corner.radius;
        // Easing off is all that anti-lock can do: it cannot spin the wheel up.
        (target > 0 ? high : low) = 0;
    }
    corner.spin += Rub(corner.brakeImpulse, corner.spin - target, corner.mobility, low, high) * corner.mobility;
}

void ChassisSolver::SolveClutch() {
    float shaftSpeed = 0;
    for (int i = 0; i < DrivenWheels; ++i) shaftSpeed += corners[i].driveShare * corners[i].spin;
    // A faster engine makes the slip negative and the impulse positive, which drives the wheels.
    // Only that direction uses the capacity that fades near idle; on the overrun the full capacity
    // applies.
    ApplyClutch(Rub(clutchImpulse, shaftSpeed * ratio - vehicle.engine.speed, clutchMobility,
                    -vehicle.clutch.Capacity() * subStep, vehicle.clutch.DriveCapacity(vehicle.engine) * subStep));
}

void ChassisSolver::ApplyClutch(float impulse) {
    vehicle.engine.speed -= impulse * engineMobility;
    for (int i = 0; i < DrivenWheels; ++i)
        corners[i].spin += impulse * ratio * corners[i].driveShare * corners[i].mobility;
}

void ChassisSolver::SolveDifferentials() {
    for (int differential = 0; differential < 3; ++differential) {
        float slip = 0;
        for (int i = 0; i < DrivenWheels; ++i) slip += LockWeights[differential][i] * corners[i].spin;
        const float torque = clutchImpulse * ratio * lockShares[differential] / subStep;
        const float limit = vehicle.differentials[differential].LockTorque(torque, clutchImpulse > 0) * subStep;
        // A differential whose limit has dropped to zero is still visited while it holds an
        // impulse, so that Rub can release it.
        if (limit > 0 || lockImpulses[differential] != 0) {
            ApplyLock(differential, Rub(lockImpulses[differential], slip, lockMobilities[differential], -limit, limit));
        }
    }
}

void ChassisSolver::ApplyLock(int differential, float impulse) {
    for (int i = 0; i < DrivenWheels; ++i)
        corners[i].spin += impulse * LockWeights[differential][i] * corners[i].mobility;
}

void ChassisSolver::Finish() {
    // The sub-steps had to feel these accelerations, but the caller adds them itself, so they are
    // taken off to avoid counting them twice.
    motion.velocity -= motion.acceleration * dt;
    motion.angularVelocity -= motion.angularAcceleration * dt;
    // Forces and torques, unlike impulses, do not depend on the length of a sub-step, so they can
    // seed a step of another length.
    vehicle.clutch.torque = clutchImpulse / subStep;
    for (const Corner& corner : Corners()) {
        Wheel::State& state = corner.wheel->state;
        state.spin = corner.spin;
        state.slip = corner.slip;
        state.slideSpeed = corner.sliding.Length();
        state.driveForce = corner.forwardImpulse / subStep;
        state.sideForce = corner.sideImpulse / subStep;
        state.brakeTorque = corner.brakeImpulse / subStep;
        // The average over the whole step, whereas the tyre forces are those of the last sub-step.
        corner.wheel->spring.force = corner.supportSum / dt;
    }
}

}  // namespace vehicle_physics
