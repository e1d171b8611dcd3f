/*
 * Passes a component's settings, forces and motion to its physics Body and the Bullet body behind
 * it. Velocities and impulses reach Bullet at once, while forces and torques add up in the Body
 * for the next step. Poses are read through UpToDate, and lever arms are measured from
 * WorldCenterOfMass, which builds on them. SetMotion and AddSupport, unlike the other ways to push
 * the body, leave out WakeUp.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/World.h"

namespace engine {

using namespace physics;

namespace {

// The body with any teleport taken into account.
Body& UpToDate(Body& body) {
    // An inactive body, or one still waiting for its transform to be read, reads it first, so even
    // const getters such as Position may update the Body.
    if (!body.active || body.awaitsRead) body.ReadTransform();
    return body;
}

void SetMask(Body& body, LayerMask& mask, LayerMask layers) {
    // The new mask is in place before the shapes are reported as changed; setting the same mask
    // again does nothing.
    if (std::exchange(mask, layers) == layers) return;
    for (Shape* shape : body.shapes) World::Get().Changed(*shape);
}

}  // namespace

Rigidbody::Rigidbody(float mass) : body(std::make_unique<Body>(*this, mass)) {}

Rigidbody::~Rigidbody() = default;

float Rigidbody::Mass() const {
    return body->mass;
}

void Rigidbody::SetMass(float kilograms) {
    body->mass = kilograms;
    body->UpdateMass();
    WakeUp();
}

bool Rigidbody::IsKinematic() const {
    return body->kinematic;
}

void Rigidbody::SetKinematic(bool value) {
    if (body->kinematic != value) World::Get().SetKinematic(*body, value);
}

int Rigidbody::Constraints() const {
    return body->constraints;
}

void Rigidbody::SetConstraints(int freezeBits) {
    body->constraints = freezeBits;
    body->UpdateMass();
    WakeUp();
}

Vec3 Rigidbody::CenterOfMass() const {
    return body->CenterOfMass();
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    if (std::exchange(body->chosenCenter, local) != local) body->UpdateMass();
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    return Position() + Rotation() * CenterOfMass();
}

void Rigidbody::SetGyrationRadii(Vec3 metres) {
    body->gyrationRadii = metres;
    body->UpdateMass();
}

LayerMask Rigidbody::IncludeLayers() const {
    return body->includes;
}

LayerMask Rigidbody::ExcludeLayers() const {
    return body->excludes;
}

void Rigidbody::SetIncludeLayers(LayerMask layers) {
    SetMask(*body, body->includes, layers);
}

void Rigidbody::SetExcludeLayers(LayerMask layers) {
    SetMask(*body, body->excludes, layers);
}

Vec3 Rigidbody::Position() const {
    return UpToDate(*body).pose.position;
}

Quat Rigidbody::Rotation() const {
    return UpToDate(*body).pose.rotation;
}

Vec3 Rigidbody::Velocity() const {
    return FromBullet(body->Native().getLinearVelocity());
}

Vec3 Rigidbody::AngularVelocity() const {
    return FromBullet(body->Native().getAngularVelocity());
}

Vec3 Rigidbody::VelocityAt(Vec3 worldPoint) const {
    // Spin adds to the speed away from the centre: at 2 rad/s about Y, a point 1 m along X from it
    // gains 2 m/s along -Z.
    return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (body->kinematic) return;
    body->Native().setLinearVelocity(ToBullet(velocity));
    WakeUp();
}

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
    if (body->kinematic) return;
    body->Native().setAngularVelocity(ToBullet(angularVelocity));
    WakeUp();
}

void Rigidbody::AddForce(Vec3 force) {
    if (body->kinematic || !World::Get().simulating) return;
    body->force += force;
    WakeUp();
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint) {
    AddForce(force);
    // The force acts in full at the centre, and its lever arm adds a torque: 10 N along Y, applied
    // 2 m along X from the centre, gives 20 N m about Z.
    AddTorque(Cross(worldPoint - WorldCenterOfMass(), force));
}

void Rigidbody::AddTorque(Vec3 torque) {
    if (body->kinematic || !World::Get().simulating) return;
    body->torque += torque;
    WakeUp();
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    body->Native().applyCentralImpulse(ToBullet(impulse));
    WakeUp();
}

void Rigidbody::AddImpulseAtPosition(Vec3 impulse, Vec3 worldPoint) {
    // Bullet takes the point as an offset from the centre of mass, in world axes.
    body->Native().applyImpulse(ToBullet(impulse), ToBullet(worldPoint - WorldCenterOfMass()));
    WakeUp();
}

bool Rigidbody::IsSleeping() const {
    return !body->IsAwake();
}

void Rigidbody::WakeUp() {
    // This also restarts Bullet's count of how long the body has been still, so a dynamic body
    // woken in every step does not fall asleep.
    body->Native().activate();
}

void Rigidbody::AddEffector(const Ref<Effector>& effector) {
    body->effectors.push_back(effector);
}

BodyMotion Rigidbody::Motion() const {
    return body->Motion();
}

void Rigidbody::SetMotion(const BodyMotion& motion) {
    // Only the two velocities are taken back; changes to the copy's other fields are ignored.
    body->Native().setLinearVelocity(ToBullet(motion.velocity));
    body->Native().setAngularVelocity(ToBullet(motion.angularVelocity));
}

void Rigidbody::AddSupport(Vec3 force, Vec3 worldPoint) {
    body->force += force;
    body->torque += Cross(worldPoint - WorldCenterOfMass(), force);
}

void Rigidbody::OnEnable() {
    World::Get().Add(*body);
}

void Rigidbody::OnDisable() {
    World::Get().Remove(*body);
}

}  // namespace engine
