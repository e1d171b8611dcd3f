/*
 * Keeps one Bullet constraint in step with a joint's settings and the bodies it ties. Update drops
 * the constraint when the settings differ from the copy last applied, and builds it again once the
 * bodies are ready. The frames outlive Release, so a rebuilt constraint holds the bodies as they
 * were first joined; changed settings choose them anew.
 */
#include "engine/physics/internal/Link.h"

#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/World.h"

namespace engine::physics {
namespace {

constexpr float ErrorShare = 0.4f;
constexpr int Iterations = 40;

}  // namespace

Link::~Link() {
    if (active) World::Get().Remove(*this);
}

void Link::Update() {
    const Joint::Settings& settings = joint.settings;
    if (settings != applied) {
        Release();
        framed = false;
        applied = settings;
        // With this set, an empty `other` means waiting for the body, not fastening to the world.
        tiedToBody = static_cast<bool>(settings.connectedBody);
    }
    if (!constraint) {
        const Ref<Rigidbody> ownBody = joint.Get<Rigidbody>();
        own = ownBody ? &ownBody->Internals() : nullptr;
        other = settings.connectedBody ? &settings.connectedBody->Internals() : nullptr;
        if (!own || !own->assembled || own == other || (tiedToBody && !(other && other->assembled))) return;
        // A constraint cannot move a kinematic body, so one side must be dynamic.
        if (own->kinematic && (!other || other->kinematic)) return;
        if (!std::exchange(framed, true)) ChooseFrames();
        Engage();
    }
    // The centres of mass may shift at any time.
    constraint->getFrameOffsetA() = AtCenterOfMass(other, otherFrame);
    constraint->getFrameOffsetB() = AtCenterOfMass(own, ownFrame);
    // Bullet does not join sleep islands across a kinematic body, so an awake one rouses its
    // partner here.
    if (other && other->kinematic && other->IsAwake()) own->Native().activate();
    if (other && own->kinematic && own->IsAwake()) other->Native().activate();
}

void Link::ChooseFrames() {
    const Pose otherPose = other ? other->pose : Pose{};
    ownFrame = {Scale(applied.anchor, joint.transform().WorldScale())};
    otherFrame = {Scale(applied.connectedAnchor, other ? other->owner.transform().WorldScale() : Vec3::One)};
    if (applied.autoAnchor) {
        const Vec3 anchor = own->pose.position + own->pose.rotation * ownFrame.position;
        // With nothing turned, own at x = 5 and its anchor at 1 give 6; an other at 4 gets 2.
        otherFrame.position = otherPose.rotation.Inverse() * (anchor - otherPose.position);
    }
    if (!applied.alignAxes) otherFrame.rotation = otherPose.rotation.Inverse() * own->pose.rotation;
}

// Bullet puts a body's origin at its centre of mass, while the frames count from the object's
// pose. A null body is the world and needs no shift.
btTransform Link::AtCenterOfMass(const Body* body, const Pose& frame) const {
    return ToBullet(Pose{frame.position - (body ? body->CenterOfMass() : Vec3{}), frame.rotation});
}

void Link::Engage() {
    // Only the middle axis of the order is bound to a quarter turn, and this order leaves that to the roll.
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        other ? other->Native() : btTypedConstraint::getFixedBody(), own->Native(), AtCenterOfMass(other, otherFrame),
        AtCenterOfMass(own, ownFrame), RO_XZY);
    const JointAxis axes[] = {applied.x, applied.y, applied.z, applied.pitch, applied.yaw, applied.roll};
    for (int i = 0; i < 6; ++i) {
        // The library measures angles the other way round.
        if (i < 3) {
            constraint->setLimit(i, axes[i].low, axes[i].high);
        } else {
            // Negating swaps the ends: -10 to 30 degrees becomes -30 to 10, in radians.
            constraint->setLimit(i, -axes[i].high * DegToRad, -axes[i].low * DegToRad);
        }
        constraint->setParam(BT_CONSTRAINT_STOP_ERP, ErrorShare, i);
    }
    constraint->setOverrideNumSolverIterations(Iterations);
    World::Get().dynamics.AddConstraint(*constraint, applied.bodiesCollide);
    own->Native().activate();
    if (other) other->Native().activate();
}

void Link::Release() {
    if (!constraint) return;
    World::Get().dynamics.RemoveConstraint(*constraint);
    constraint.reset();
    // Asleep, the bodies would stay hanging where the joint held them. Both must still exist here.
    own->Native().activate();
    if (other) other->Native().activate();
}

}  // namespace engine::physics
