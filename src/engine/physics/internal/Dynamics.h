// The rigid-body library's world, set up our way.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <span>

#include "engine/physics/internal/Shape.h"

namespace engine::physics {

// The shape behind one side of a contact point, or null.
Shape* ShapeAt(const btCollisionObject& object, int childIndex);

class Dynamics {
public:
    // Sees each manifold once contacts are found, and again when they are solved.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void BeforeSolving(btPersistentManifold& manifold) = 0;
        virtual void AfterSolving(const btPersistentManifold& manifold) = 0;
    };

    explicit Dynamics(Observer& observer);

    // A fixture enters the broad phase alone and none of the lists that a step walks, so it costs nothing there.
    void AddFixture(btCollisionObject& fixture);
    void RemoveFixture(btCollisionObject& fixture);
    void MoveFixture(btCollisionObject& fixture, const btTransform& pose);
    void AddBody(btRigidBody& body);
    void RemoveBody(btRigidBody& body);
    void AddConstraint(btTypedConstraint& constraint, bool bodiesCollide);
    void RemoveConstraint(btTypedConstraint& constraint);

    // Finds and solves contacts, and moves the bodies. Gravity and other forces are the caller's.
    void Step(float dt) { world.Step(dt); }

private:
    class PairFilter : public btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    // Lets a contact carry a speed of its own along the normal, kept in m_contactMotion1, for colliders that move
    // within their body.
    class Solver : public btSequentialImpulseConstraintSolver {
        btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount,
                                              btPersistentManifold** manifolds, int manifoldCount,
                                              btTypedConstraint** constraints, int constraintCount,
                                              const btContactSolverInfo& info, btIDebugDraw* drawer) override;
    };

    class SteppedWorld : public btDiscreteDynamicsWorld {
    public:
        SteppedWorld(Dynamics& parts, Observer& observer);
        void Step(float dt);

    private:
        void solveConstraints(btContactSolverInfo& info) override;

        Observer& observer;
    };

    void WakeNeighbours(const btCollisionObject& object);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    PairFilter filter;
    Solver solver;
    SteppedWorld world;
};

}  // namespace engine::physics
