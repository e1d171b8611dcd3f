// The simulation's side of a Rigidbody. The library keeps a body at its centre of mass; `pose` is that of the object.
#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>

#include "engine/physics/Effector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Shape.h"

namespace engine::physics {

class Body final : public TransformWatcher {
public:
    Body(Rigidbody& owner, float mass);
    ~Body();

    void OnTransformChanged() override;

    btRigidBody& Native() { return native; }
    const btRigidBody& Native() const { return native; }
    // In the order of the compound's children.
    const std::vector<Shape*>& Solids() const { return solids; }
    bool IsAwake() const { return native.isActive(); }

    void Attach(Shape& shape);
    void Detach(Shape& shape);
    // Takes the body out of the library's world until the next Assemble.
    void Disassemble();
    void Assemble();
    // Follows a solid collider that may have moved within the body.
    void Follow(Shape& shape);
    // After a change of mass, centre, radii, constraints or kind.
    void UpdateMass();
    // In the object's axes.
    Vec3 CenterOfMass() const { return center; }

    // Takes over whatever was written to the transform.
    void ReadTransform();
    void WriteTransform(const Pose& shown);
    // Puts the transform between the last two steps.
    void Interpolate(float fraction);

    // The parts of a step, in order.
    void UpdateKinematicVelocity(float seconds);
    void RunEffectors(float dt);
    void ApplyForces(float dt);
    void FinishStep(float dt);

    Vec3 VelocityBeforeSolving(Vec3 point) const;
    BodyMotion Motion() const;

    Rigidbody& owner;
    float mass;
    bool kinematic = false;
    int constraints = Freeze::None;
    std::optional<Vec3> chosenCenter, gyrationRadii;
    LayerMask includes = 0, excludes = 0;
    Vec3 force{}, torque{};
    std::vector<Ref<Effector>> effectors;

    bool active = false, assembled = false;
    bool awaitsAssembly = false, awaitsRead = false;
    Pose pose{}, previousPose{};
    // Every collider of the body, triggers too.
    std::vector<Shape*> shapes;

private:
    Pose PoseOf(const Shape& shape) const;
    btTransform ChildTransform(const Shape& shape) const;
    Bounds SolidBounds() const;
    void Place();

    btCompoundShape compound;
    btRigidBody native;
    std::vector<Shape*> solids;
    Vec3 center{};
    // The transform as it was last written or read, to tell which part of it somebody else has changed.
    Pose shownPose{};
    bool writing = false;
    Vec3 velocityBefore{}, spinBefore{};
    // What contacts and joints did during the last step, which is the best guess for the next.
    Vec3 constraintAcceleration{}, constraintSpinUp{};
};

}  // namespace engine::physics
