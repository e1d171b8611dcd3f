/*
 * Keeps a Bullet rigid body in step with the transform of the object that owns it. Assemble turns
 * the attached solid colliders into children of one compound shape, and the solids list mirrors
 * their order. Around a step, ApplyForces hands velocities to the library, the library solves and
 * moves, and FinishStep reads the pose back and notes what the constraints added. The library
 * works at the centre of mass, so Place and FinishStep convert between that and the object's pose.
 */
#include "engine/physics/internal/Body.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/World.h"

namespace engine::physics {
namespace {

constexpr float SleepSpeed = 0.03f;  // m/s and rad/s
constexpr float FastestSpin = 25;    // rad/s
// A mass of zero would make the library treat the body as immovable.
constexpr float LeastMass = 1e-4f;
constexpr float LeastRadius = 0.02f;
// Whatever seems to move faster than these, in m/s, was put there.
constexpr float KinematicJump = 90;
constexpr float ColliderJump = 10;
// A constraint that does more than this, in m/s^2, is an impact and will not last.
constexpr float SteadyAcceleration = 40;

// Gives 1 for a free axis and 0 for a frozen one. The flags are neighbouring bits for x, y and z:
// with only firstBit << 1 set, the result is (1, 0, 1).
btVector3 FreeAxes(int constraints, int firstBit) {
    const auto axis = [&](int index) { return constraints & (firstBit << index) ? 0.0f : 1.0f; };
    return {axis(0), axis(1), axis(2)};
}

float DragFactor(float drag, float dt) {
    return Clamp01(1 - drag * dt);
}

}  // namespace

Body::Body(Rigidbody& owner, float mass) : owner(owner), mass(mass), native(mass, nullptr, &compound) {
    native.setUserPointer(this);
    native.setSleepingThresholds(SleepSpeed, SleepSpeed);
    native.setFlags(BT_DISABLE_WORLD_GRAVITY);
    UpdateMass();
}

Body::~Body() {
    if (active) World::Get().Remove(*this);
}

void Body::OnTransformChanged() {
    if (!writing) World::Get().Moved(*this);
}

void Body::Attach(Shape& shape) {
    shape.body = this;
    shapes.push_back(&shape);
    if (!shape.trigger) Disassemble();
}

void Body::Detach(Shape& shape) {
    // Must come before the erase: it also empties solids, which would otherwise keep a pointer to
    // the shape.
    if (shape.solid) Disassemble();
    std::erase(shapes, &shape);
    shape.body = nullptr;
}

void Body::Disassemble() {
    World::Get().Withdraw(*this);
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    solids.clear();
}

void Body::Assemble() {
    for (Shape* shape : shapes) {
        if (!shape->solid) continue;
        shape->poseInBody = PoseOf(*shape);
        compound.addChildShape(ChildTransform(*shape), shape->solid.get());
        solids.push_back(shape);
    }
    // Adding a child only widens the box, so it could still span children that were removed
    // earlier.
    compound.recalculateLocalAabb();
    UpdateMass();
}

// By local poses, so that the answer does not waver as the body moves through the world.
Pose Body::PoseOf(const Shape& shape) const {
    Pose local{shape.collider.Center()};
    const Object& top = owner.object();
    // Each link turns the pose from its own axes into its parent's; the body's object adds only
    // its world scale, at the end. A centre of (1, 0, 0) on an unturned child at (0, 2, 0) with
    // scale 2 becomes (2, 2, 0), and a body of scale 3 makes that (6, 6, 0).
    for (const Object* at = &shape.collider.object(); at && at != &top; at = at->Parent().Get()) {
        const Transform& link = at->transform();
        local = {link.LocalPosition() + link.LocalRotation() * Scale(link.LocalScale(), local.position),
                 link.LocalRotation() * local.rotation};
    }
    return {Scale(local.position, top.transform().WorldScale()), local.rotation};
}

btTransform Body::ChildTransform(const Shape& shape) const {
    return ToBullet(Pose{shape.poseInBody.position - center, shape.poseInBody.rotation});
}

void Body::Follow(Shape& shape) {
    if (!assembled) return;
    const Pose now = PoseOf(shape);
    if (now.position == shape.poseInBody.position && now.rotation == shape.poseInBody.rotation) return;

    const Vec3 velocity = (now.position - shape.poseInBody.position) / Time::PhysicsStep;
    // A move of 0.1 m in a step of 0.02 s counts as 5 m/s. One of ColliderJump or faster is taken
    // as a change of place and carries nothing along.
    shape.velocityInBody = velocity.Length() < ColliderJump && !kinematic ? velocity : Vec3{};
    shape.poseInBody = now;
    // The solver gives what rests on it this step's movement, so it meets them where the step begins.
    btTransform start = ChildTransform(shape);
    start.getOrigin() -= ToBullet(shape.velocityInBody * Time::PhysicsStep);
    const auto index = std::find(solids.begin(), solids.end(), &shape) - solids.begin();
    compound.updateChildTransform(static_cast<int>(index), start);
    native.activate();
    if (kinematic) World::Get().Moved(*this);
}

Bounds Body::SolidBounds() const {
    if (solids.empty()) return Bounds::Around({}, Vec3::One);
    btVector3 min, max;
    compound.getAabb(btTransform::getIdentity(), min, max);
    return {FromBullet(min) + center, FromBullet(max) + center};
}

void Body::UpdateMass() {
    const Bounds bounds = SolidBounds();
    const Vec3 newCenter = chosenCenter.value_or(bounds.Center());
    if (newCenter != center) {
        center = newCenter;
        for (int i = 0; i < std::ssize(solids); ++i)
            compound.updateChildTransform(i, ChildTransform(*solids[i]), false);
        compound.recalculateLocalAabb();
    }

    // Leads to the squared radii of gyration of a solid box. For a size of (2, 1, 4) the one about
    // y is (4 + 16) / 12, about 1.67.
    const Vec3 spread = Scale(bounds.Size(), bounds.Size()) / 12;
    Vec3 squaredRadii{spread.y + spread.z, spread.x + spread.z, spread.x + spread.y};
    if (gyrationRadii) squaredRadii = Scale(*gyrationRadii, *gyrationRadii);
    squaredRadii = Max(squaredRadii, Vec3::One * Square(LeastRadius));
    const float movedMass = kinematic ? 0 : std::max(mass, LeastMass);

    native.setLinearFactor(FreeAxes(constraints, Freeze::PositionX));
    native.setAngularFactor(FreeAxes(constraints, Freeze::RotationX));
    native.setMassProps(movedMass, ToBullet(squaredRadii * movedMass));
    native.updateInertiaTensor();
    // Has to follow setMassProps, which marks a body of zero mass as static.
    native.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    Place();
}

void Body::Place() {
    const btTransform placed = ToBullet(Pose{pose.position + pose.rotation * center, pose.rotation});
    native.setWorldTransform(placed);
    native.setInterpolationWorldTransform(placed);
    if (!kinematic) native.updateInertiaTensor();
}

// An interpolated transform may show x = 4.9 while pose.x is 5. If a script only turns the object,
// the position still equals the shown one and 5 is kept. Changing previousPose too stops
// Interpolate from sweeping across a jump.
void Body::ReadTransform() {
    const Pose written = owner.transform().WorldPose();
    if (kinematic || !active) {
        pose = written;
    } else {
        // Only the part that was changed; the rest may be an interpolated pose.
        if (written.position != shownPose.position) pose.position = previousPose.position = written.position;
        if (written.rotation != shownPose.rotation) pose.rotation = previousPose.rotation = written.rotation;
        constraintAcceleration = constraintSpinUp = {};
        native.activate();
    }
    shownPose = written;
    Place();
}

void Body::WriteTransform(const Pose& shown) {
    if (shown.position == shownPose.position && shown.rotation == shownPose.rotation) return;
    writing = true;
    owner.transform().SetPose(shown);
    writing = false;
    // Read back, as a pose that went through parents can differ by rounding and ReadTransform
    // compares exactly.
    shownPose = owner.transform().WorldPose();
}

void Body::Interpolate(float fraction) {
    WriteTransform(
        {Lerp(previousPose.position, pose.position, fraction), Lerp(previousPose.rotation, pose.rotation, fraction)});
}

void Body::UpdateKinematicVelocity(float seconds) {
    Vec3 velocity = (pose.position - previousPose.position) / seconds;
    const Quat turn = pose.rotation * previousPose.rotation.Inverse();
    // The vector part of a quaternion is the axis times the sine of half the angle, so twice it is
    // nearly a small angle: 0.1 rad in 0.02 s gives just under 5 rad/s. The sign of w picks the
    // shorter way round.
    Vec3 spin = Vec3{turn.x, turn.y, turn.z} * (2 * Sign(turn.w) / seconds);
    if (velocity.Length() > KinematicJump || spin.Length() > FastestSpin) velocity = spin = {};

    velocityBefore = velocity + Cross(spin, pose.rotation * center);
    spinBefore = spin;
    native.setLinearVelocity(ToBullet(velocityBefore));
    native.setAngularVelocity(ToBullet(spin));
    previousPose = pose;
}

void Body::RunEffectors(float dt) {
    std::erase(effectors, nullptr);
    for (const Ref<Effector>& effector : effectors) {
        Guarded(&owner, [&] { effector->Act(dt); });
    }
}

BodyMotion Body::Motion() const {
    BodyMotion motion{pose, FromBullet(native.getCenterOfMassPosition()), FromBullet(native.getLinearVelocity()),
                      FromBullet(native.getAngularVelocity())};
    const btVector3& freeTurns = native.getAngularFactor();
    const Vec3 freeMoves = FromBullet(native.getLinearFactor());
    motion.inverseMass = freeMoves * native.getInvMass();
    for (int row = 0; row < 3; ++row) {
        // Clears both the row and the column of a frozen axis, so a torque about it does not leak
        // into the others.
        motion.inverseInertia[row] = FromBullet(native.getInvInertiaTensorWorld()[row] * freeTurns * freeTurns[row]);
        motion.angularAcceleration[row] = Dot(motion.inverseInertia[row], torque);
    }
    motion.acceleration = Scale(force, motion.inverseMass);
    if (owner.useGravity) motion.acceleration += Scale(Physics::Gravity, freeMoves);
    motion.acceleration += constraintAcceleration;
    motion.angularAcceleration += constraintSpinUp;
    return motion;
}

void Body::ApplyForces(float dt) {
    if (IsAwake()) {
        const BodyMotion motion = Motion();
        // Motion includes last step's constraint effects as a forecast. They are taken out here,
        // because the solver is about to work them out anew and they would count twice.
        const Vec3 velocity = motion.velocity + (motion.acceleration - constraintAcceleration) * dt;
        const Vec3 spin = motion.angularVelocity + (motion.angularAcceleration - constraintSpinUp) * dt;
        velocityBefore = Scale(velocity, FromBullet(native.getLinearFactor())) * DragFactor(owner.drag, dt);
        spinBefore = Scale(spin, FromBullet(native.getAngularFactor())) * DragFactor(owner.angularDrag, dt);
        spinBefore = ClampLength(spinBefore, FastestSpin);
        // One bad number would spread to everything that the body touches.
        if (!IsFinite(velocityBefore) || !IsFinite(spinBefore)) velocityBefore = spinBefore = {};
    } else {
        velocityBefore = spinBefore = {};
    }
    native.setLinearVelocity(ToBullet(velocityBefore));
    native.setAngularVelocity(ToBullet(spinBefore));
    force = torque = {};
}

void Body::FinishStep(float dt) {
    // Set before the return, so that a sleeping body is shown at rest and not between two old
    // poses.
    previousPose = pose;
    if (!IsAwake()) return;
    // For a body at rest, gravity of 10 m/s^2 gives 0.2 m/s downwards in 0.02 s and the solver
    // takes it away again. That is 10 m/s^2 upwards, which cancels gravity in the next Motion.
    constraintAcceleration = (FromBullet(native.getLinearVelocity()) - velocityBefore) / dt;
    constraintSpinUp = (FromBullet(native.getAngularVelocity()) - spinBefore) / dt;
    if (constraintAcceleration.Length() > SteadyAcceleration) constraintAcceleration = constraintSpinUp = {};

    for (int i = 0; i < std::ssize(solids); ++i) {
        // Follow set the child back by one step's movement; now it goes to its true pose.
        if (std::exchange(solids[i]->velocityInBody, {}) != Vec3{}) {
            compound.updateChildTransform(i, ChildTransform(*solids[i]));
        }
    }
    pose.rotation = FromBullet(native.getOrientation()).Normalized();
    pose.position = FromBullet(native.getCenterOfMassPosition()) - pose.rotation * center;
    WriteTransform(pose);
}

Vec3 Body::VelocityBeforeSolving(Vec3 point) const {
    return velocityBefore + Cross(spinBefore, point - FromBullet(native.getCenterOfMassPosition()));
}

}  // namespace engine::physics
