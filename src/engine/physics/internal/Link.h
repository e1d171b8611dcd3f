// The simulation's side of a Joint.
#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/Joint.h"

namespace engine::physics {

class Body;

class Link {
public:
    explicit Link(Joint& joint) : joint(joint) {}
    ~Link();

    // Before each step: makes, remakes or drops the constraint to match the joint and its bodies.
    void Update();
    // Takes the constraint out of the simulation, but remembers how the bodies were joined.
    void Release();
    bool Holds(const Body& body) const { return constraint && (own == &body || other == &body); }

    bool active = false;

private:
    void ChooseFrames();
    void Engage();
    btTransform AtCenterOfMass(const Body* body, const Pose& frame) const;

    Joint& joint;
    Joint::Settings applied;
    bool framed = false, tiedToBody = false;
    Pose ownFrame{}, otherFrame{};
    Body* own = nullptr;
    Body* other = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace engine::physics
