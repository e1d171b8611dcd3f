/*
 * Sets up and steps the Bullet world, and keeps fixtures in the broad phase only, outside the
 * world's own lists. In a step, PairFilter chooses which objects may meet, the observer sees the
 * manifolds before and after the solver, and Solver adds the speeds that the observer left in the
 * contact points. An object's user pointer is a Body for rigid bodies and a Shape for anything
 * else, and the lookups depend on that. Removing a fixture or body, or moving a fixture, wakes its
 * neighbours.
 */
#include "engine/physics/internal/Dynamics.h"

#include "engine/physics/internal/Body.h"

namespace engine::physics {
namespace {

constexpr int SolverIterations = 16;
// Any overlap deeper than this is undone by moving the bodies apart, which gives them no speed.
constexpr float PushApartDepth = 0.005f;
// An overlap of 0.05 m shrinks by about 0.02 m in one step.
constexpr float PushApartShare = 0.4f;
// In m/s; slower meetings do not bounce, so resting things do not jitter.
constexpr float SlowestBounce = 2;

Body* BodyOf(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) ? static_cast<Body*>(object.getUserPointer()) : nullptr;
}

// Calls until it gets true.
template <class Test>
bool AnyShapeOf(const btCollisionObject& object, const Test& test) {
    const Body* body = BodyOf(object);
    if (!body) return test(*static_cast<Shape*>(object.getUserPointer()));
    return std::any_of(body->Solids().begin(), body->Solids().end(), [&](const Shape* shape) { return test(*shape); });
}

btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
    return *static_cast<btCollisionObject*>(proxy->m_clientObject);
}

}  // namespace

Shape* ShapeAt(const btCollisionObject& object, int childIndex) {
    const Body* body = BodyOf(object);
    if (!body) return static_cast<Shape*>(object.getUserPointer());
    // The solids are in the order of the compound's children. BeforeSolving drops points for which
    // this gives null.
    return childIndex >= 0 && childIndex < std::ssize(body->Solids()) ? body->Solids()[childIndex] : nullptr;
}

bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // Neither can be pushed by the solver. Such pairs therefore get no collision callbacks either.
    if (ObjectOf(a).isStaticOrKinematicObject() && ObjectOf(b).isStaticOrKinematicObject()) return false;
    return AnyShapeOf(ObjectOf(a), [&](const Shape& first) {
        return AnyShapeOf(ObjectOf(b), [&](const Shape& second) { return first.Meets(second); });
    });
}

btScalar Dynamics::Solver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount,
                                                        btPersistentManifold** manifolds, int manifoldCount,
                                                        btTypedConstraint** constraints, int constraintCount,
                                                        const btContactSolverInfo& info, btIDebugDraw* drawer) {
    // The rows have to exist before they can be changed, so the base class goes first.
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount, info, drawer);
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactConstraintPool[i];
        // The right-hand side is an impulse, so the speed is multiplied by the row's effective
        // mass: 2 m/s against 10 kg adds 20 N s.
        row.m_rhs += static_cast<btManifoldPoint*>(row.m_originalContactPoint)->m_contactMotion1 * row.m_jacDiagABInv;
    }
    return result;
}

Dynamics::SteppedWorld::SteppedWorld(Dynamics& parts, Observer& observer)
    : btDiscreteDynamicsWorld(&parts.dispatcher, &parts.broadphase, &parts.solver, &parts.configuration),
      observer(observer) {
    setGravity({0, 0, 0});
    setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = getSolverInfo();
    info.m_numIterations = SolverIterations;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    info.m_splitImpulsePenetrationThreshold = -PushApartDepth;
    info.m_erp2 = PushApartShare;
    info.m_restitutionVelocityThreshold = SlowestBounce;
}

void Dynamics::SteppedWorld::Step(float dt) {
    // Goes round the library's own division of time into substeps, so one call is one step of
    // exactly dt.
    internalSingleStepSimulation(dt);
}

void Dynamics::SteppedWorld::solveConstraints(btContactSolverInfo& info) {
    btDispatcher& pairs = *getDispatcher();
    for (int i = 0; i < pairs.getNumManifolds(); ++i) observer.BeforeSolving(*pairs.getManifoldByIndexInternal(i));
    btDiscreteDynamicsWorld::solveConstraints(info);
    // The bodies have not been moved yet, so contact points and centres of mass still match.
    for (int i = 0; i < pairs.getNumManifolds(); ++i) observer.AfterSolving(*pairs.getManifoldByIndexInternal(i));
}

// The world keeps pointers to the other members, so it is declared last: built after them and
// destroyed before them.
Dynamics::Dynamics(Observer& observer) : world(*this, observer) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // A mover's box reaches half its size ahead, so that it looks for new neighbours only every few steps.
    broadphase.m_prediction = 1;
    // One leaf a step, not a share of the whole city each time that a vehicle comes to rest.
    broadphase.m_fupdates = 0;
}

void Dynamics::AddFixture(btCollisionObject& fixture) {
    btVector3 min, max;
    fixture.getCollisionShape()->getAabb(fixture.getWorldTransform(), min, max);
    // The library skips a pair when both sides sleep, so a body asleep on a fixture costs no
    // contact search.
    fixture.forceActivationState(ISLAND_SLEEPING);
    fixture.setBroadphaseHandle(broadphase.createProxy(min, max, fixture.getCollisionShape()->getShapeType(), &fixture,
                                                       btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter,
                                                       &dispatcher));
}

void Dynamics::RemoveFixture(btCollisionObject& fixture) {
    // Must come first, as the pairs go with the proxy.
    WakeNeighbours(fixture);
    broadphase.destroyProxy(fixture.getBroadphaseHandle(), &dispatcher);
    fixture.setBroadphaseHandle(nullptr);
}

void Dynamics::MoveFixture(btCollisionObject& fixture, const btTransform& pose) {
    fixture.setWorldTransform(pose);
    btVector3 min, max;
    fixture.getCollisionShape()->getAabb(pose, min, max);
    broadphase.setAabb(fixture.getBroadphaseHandle(), min, max, &dispatcher);
    // Comes after the new box is set, so that things it has just reached wake too.
    WakeNeighbours(fixture);
}

void Dynamics::AddBody(btRigidBody& body) {
    world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void Dynamics::RemoveBody(btRigidBody& body) {
    WakeNeighbours(body);
    world.removeRigidBody(&body);
}

void Dynamics::AddConstraint(btTypedConstraint& constraint, bool bodiesCollide) {
    world.addConstraint(&constraint, !bodiesCollide);
    // Contacts that are no longer looked for would otherwise stay as they are.
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(constraint.getRigidBodyB().getBroadphaseHandle(),
                                                              &dispatcher);
}

void Dynamics::RemoveConstraint(btTypedConstraint& constraint) {
    world.removeConstraint(&constraint);
}

// Looks through the whole list of overlapping pairs, so the cost grows with the world and not with
// the object. Static and kinematic neighbours ignore activate.
void Dynamics::WakeNeighbours(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    const btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        if (pairs[i].m_pProxy0 == proxy) ObjectOf(pairs[i].m_pProxy1).activate();
        if (pairs[i].m_pProxy1 == proxy) ObjectOf(pairs[i].m_pProxy0).activate();
    }
}

}  // namespace engine::physics
