/*
 * Notes changes to shapes, bodies and links in lists and works them off in a fixed order before a
 * query or step. Rebuilt shapes come first, then moved fixtures, moved shapes on bodies, new body
 * poses and finally the assembly of withdrawn bodies. Simulate then drives kinematic bodies,
 * applies forces, steps the library and reports triggers and contacts. A flag in each noted item
 * keeps it from being listed twice, so flag and list must be changed together.
 */
#include "engine/physics/internal/World.h"

#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"
#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/Link.h"

namespace engine::physics {
namespace {

// A continuous body sinks no deeper than this into anything before the contact is found.
constexpr float LongestStride = 0.2f;
// Caps the cost of one fast body. Beyond 10 * 0.2 = 2 units in a step, the strides grow longer
// than the limit again.
constexpr int MostSubSteps = 10;

// Inactive bodies are passed over, so a collider can belong to one further along the parents, or
// to none and become a fixture.
Body* OwningBody(const Collider& collider) {
    for (const Ref<Rigidbody>& body : collider.GetAllInParents<Rigidbody>()) {
        if (body->Internals().active) return &body->Internals();
    }
    return nullptr;
}

// How many shapes ahead of its turn a shape, its collider, its transform and that one's parent are asked for. Each
// needs an address that the one before brought in.
constexpr std::size_t ShapesAhead = 6, CollidersAhead = 4, TransformsAhead = 2, ParentsAhead = 1;

// The flag must be cleared whenever the item leaves the list; otherwise it would never be noted
// again.
template <class T>
void Note(std::vector<T*>& list, T& item, bool& noted) {
    if (!std::exchange(noted, true)) list.push_back(&item);
}

}  // namespace

World::World() {
    matrix.fill(AllLayers);
}

void World::Add(Shape& shape) {
    shape.active = true;
    // Grows with each activation, so that one spell in the world can be told from the next.
    ++shape.activation;
    shape.collider.transform().AddWatcher(&shape);
    Changed(shape);
}

void World::Remove(Shape& shape) {
    shape.active = false;
    shape.collider.transform().RemoveWatcher(&shape);
    if (std::exchange(shape.awaitsRebuild, false)) std::erase(changedShapes, &shape);
    if (std::exchange(shape.awaitsMove, false)) {
        std::erase(movedFixtures, &shape);
        // Both lists share one flag, and the shape may have gained or lost its body since it was
        // noted, so both are searched.
        std::erase(movedOnBodies, &shape);
    }
    triggers.Remove(shape);
    Dismantle(shape);
}

void World::Changed(Shape& shape) {
    if (shape.active) Note(changedShapes, shape, shape.awaitsRebuild);
}

void World::Moved(Shape& shape) {
    // A shape that awaits its rebuild needs no move, since Rebuild reads the transform anyway.
    if (!shape.awaitsRebuild) Note(shape.body ? movedOnBodies : movedFixtures, shape, shape.awaitsMove);
}

void World::Add(Body& body) {
    body.ReadTransform();
    // Without this, interpolation would start from a stale pose.
    body.previousPose = body.pose;
    // Must be set before Withdraw, which notes only active bodies for assembly.
    body.active = true;
    body.owner.transform().AddWatcher(&body);
    if (!body.kinematic) dynamicBodies.push_back(&body);
    Withdraw(body);
    // Colliders below may have belonged to another body or to none, so each looks for its owner
    // again.
    for (const Ref<Collider>& collider : body.owner.GetAllInChildren<Collider>()) Changed(collider->Internals());
}

void World::Remove(Body& body) {
    body.Disassemble();
    body.active = body.awaitsAssembly = body.awaitsRead = false;
    body.owner.transform().RemoveWatcher(&body);
    // Dismantle detaches the shape and so shortens this list. The shape is then noted, to find
    // another body or become a fixture.
    while (!body.shapes.empty()) {
        Shape& shape = *body.shapes.back();
        Dismantle(shape);
        Changed(shape);
    }
    for (auto* list : {&dynamicBodies, &movedBodies, &withdrawnBodies, &drivenBodies, &coastingBodies}) {
        std::erase(*list, &body);
    }
}

void World::Moved(Body& body) {
    Note(movedBodies, body, body.awaitsRead);
}

void World::SetKinematic(Body& body, bool kinematic) {
    if (body.active) {
        // Pending moves are read while the old kind still holds; otherwise the next line would
        // overwrite a position that was just set.
        ReadBodies();
        // The transform of a dynamic body may show an interpolated place, so the true pose is
        // written back first.
        if (!body.kinematic) body.WriteTransform(body.pose);
        body.Disassemble();
        // Erasing before adding keeps a body from being listed twice when its kind is set to what
        // it already was.
        for (auto* list : {&dynamicBodies, &drivenBodies, &coastingBodies}) std::erase(*list, &body);
        if (!kinematic) dynamicBodies.push_back(&body);
    }
    body.kinematic = kinematic;
    body.previousPose = body.pose;
    body.force = body.torque = {};
    body.UpdateKinematicVelocity(Time::PhysicsStep);
    body.UpdateMass();
}

void World::Withdraw(Body& body) {
    if (std::exchange(body.assembled, false)) {
        for (Link* link : links) {
            // Links let go first, so that none holds a body that is no longer in the library's
            // world.
            if (link->Holds(body)) link->Release();
        }
        dynamics.RemoveBody(body.Native());
    }
    if (body.active) Note(withdrawnBodies, body, body.awaitsAssembly);
}

void World::Add(Link& link) {
    link.active = true;
    links.push_back(&link);
}

void World::Remove(Link& link) {
    link.active = false;
    link.Release();
    std::erase(links, &link);
}

void World::SetLayersMeet(int a, int b, bool meet) {
    if (((matrix.at(a) & LayerBit(b)) != 0) == meet) return;
    matrix.at(b) ^= LayerBit(a);
    // For a layer with itself, a second flip would undo the first.
    if (a != b) matrix[a] ^= LayerBit(b);
    // Shapes carry their own copy of the matrix row, so they have to be rebuilt before the change
    // takes effect.
    matrixChanged = true;
}

void World::Dismantle(Shape& shape) {
    index.Remove(shape);
    if (shape.body) shape.body->Detach(shape);
    // The fixture leaves the library's world before it is freed, and is freed before the solid it
    // points to.
    if (shape.fixture) dynamics.RemoveFixture(*shape.fixture);
    shape.fixture.reset();
    shape.solid.reset();
}

void World::Rebuild(Shape& shape) {
    Dismantle(shape);
    const Collider& collider = shape.collider;
    Body* body = OwningBody(collider);
    if (body) body->Attach(shape);
    shape.layer = collider.object().Layer();
    shape.includes = collider.IncludeLayers() | (body ? body->includes : 0);
    shape.excludes = collider.ExcludeLayers() | (body ? body->excludes : 0);
    shape.meets = matrix[shape.layer] | shape.includes;
    shape.Reshaped();
    shape.UpdateVolume();
    // A mesh without triangles stays attached to its body but enters neither the index nor the
    // library.
    if (shape.volume.IsEmpty()) return;

    index.Insert(shape);
    shape.needsNeighbours = true;
    triggers.Moved(shape);
    if (shape.trigger) return;

    shape.BuildSolid();
    // On a body, the solid is part of that body and needs no fixture of its own.
    if (body) return;
    shape.fixture = std::make_unique<btCollisionObject>();
    shape.fixture->setUserPointer(&shape);
    shape.fixture->setCollisionShape(shape.solid.get());
    shape.fixture->setWorldTransform(shape.volume.pose);
    dynamics.AddFixture(*shape.fixture);
}

void World::ApplyMove(Shape& shape) {
    // The solid was built for one scale, so a new scale needs a new solid. Rebuild also tells the
    // triggers, hence the early return.
    if (shape.solid && shape.solidScale != shape.collider.transform().WorldScale()) return Rebuild(shape);
    const bool moved = shape.UpdateVolume();
    if (!shape.leaf) return;
    // Neighbours are searched for again only when the index reports a change, not at every small
    // move.
    if (moved && index.Update(shape)) shape.needsNeighbours = true;
    triggers.Moved(shape);
    if (shape.fixture) dynamics.MoveFixture(*shape.fixture, shape.volume.pose);
    if (shape.solid && shape.body) shape.body->Follow(shape);
}

void World::ApplyMoves(std::vector<Shape*>& shapes) {
    const std::size_t count = shapes.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Shape 10 is asked for at turn 4, its collider at 6, its transform at 8 and the parent at
        // 9.
        if (i + ShapesAhead < count) Prefetch(*shapes[i + ShapesAhead]);
        if (i + CollidersAhead < count) Prefetch(shapes[i + CollidersAhead]->collider);
        if (i + TransformsAhead < count) Prefetch(shapes[i + TransformsAhead]->collider.transform());
        if (i + ParentsAhead < count) shapes[i + ParentsAhead]->collider.transform().PrefetchParent();
        Shape& shape = *shapes[i];
        shape.awaitsMove = false;
        ApplyMove(shape);
    }
    shapes.clear();
}

void World::PrepareForQueries() {
    if (std::exchange(matrixChanged, false)) {
        const btVector3 everywhere(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        index.Search({-everywhere, everywhere}, AllLayers, AllLayers, [&](Shape& shape) { Changed(shape); });
    }
    // Rebuild must not lead to further shapes being noted here, as a growing list would break this
    // loop.
    for (Shape* shape : changedShapes) {
        shape->awaitsRebuild = false;
        Rebuild(*shape);
    }
    changedShapes.clear();
    ApplyMoves(movedFixtures);
    index.Balance();
}

void World::ReadBodies() {
    for (Body* body : movedBodies) {
        body->awaitsRead = false;
        body->ReadTransform();
        if (body->kinematic) drivenBodies.push_back(body);
    }
    movedBodies.clear();
}

void World::AssembleBodies() {
    for (Body* body : withdrawnBodies) {
        body->awaitsAssembly = false;
        body->Assemble();
        dynamics.AddBody(body->Native());
        // Forced, because the library ignores a plain change of state on a body whose deactivation
        // is disabled.
        body->Native().forceActivationState(body->kinematic ? ISLAND_SLEEPING : ACTIVE_TAG);
        body->Native().setDeactivationTime(0);
        body->assembled = true;
    }
    withdrawnBodies.clear();
}

void World::SyncTransforms() {
    PrepareForQueries();
    ApplyMoves(movedOnBodies);
    ReadBodies();
    // Comes last, so that bodies withdrawn by the earlier work are put together in the same pass.
    AssembleBodies();
}

// The steps' callbacks must see interpolated bodies where they really are.
void World::BeforePhysicsStep() {
    for (Body* body : dynamicBodies) {
        // A position set by the scene is read before anything is written; otherwise the write
        // below would discard it.
        if (std::exchange(body->awaitsRead, false)) {
            std::erase(movedBodies, body);
            body->ReadTransform();
        }
        if (body->owner.interpolate) body->WriteTransform(body->pose);
    }
}

void World::BeforeUpdate() {
    secondsOfFrames += Time::Delta();
    for (Body* body : dynamicBodies) {
        // A body moved by the scene but not yet read is left alone, so that interpolation does not
        // overwrite the move.
        if (body->owner.interpolate && simulating && !body->awaitsRead) body->Interpolate(Time::StepFraction());
    }
}

void World::DriveKinematicBodies(float dt) {
    // With frames of 1/30 s and steps of 1/60 s, the first step measures speed over 1/30 s and the
    // second finds 0.
    const float seconds = std::exchange(secondsOfFrames, 0);
    // A second step within one frame: what moves by frames has had no chance to.
    if (seconds == 0 && drivenBodies.empty()) return;
    // Must precede the next loop, which would otherwise take a body driven in both steps for one
    // already handled.
    for (Body* body : coastingBodies) body->Native().forceActivationState(ISLAND_SLEEPING);
    for (Body* body : drivenBodies) {
        // A body read twice since the last step is listed twice; the state set below marks it as
        // done.
        if (body->Native().getActivationState() == DISABLE_DEACTIVATION) continue;
        body->Native().forceActivationState(DISABLE_DEACTIVATION);
        body->UpdateKinematicVelocity(seconds > 0 ? seconds : dt);
    }
    for (Body* body : coastingBodies) {
        if (!body->IsAwake()) body->UpdateKinematicVelocity(dt);
    }
    coastingBodies.swap(drivenBodies);
    drivenBodies.clear();
}

int World::SubStepsFor(const Body& body, float dt) const {
    const btVector3 stride = body.Native().getLinearVelocity() * dt;
    if (!body.owner.continuous || stride.length() <= LongestStride) return 1;

    bool near = false;
    for (const Shape* solid : body.Solids()) {
        Aabb swept = solid->bounds;
        swept.min.setMin(solid->bounds.min + stride);
        swept.max.setMax(solid->bounds.max + stride);
        index.Search(swept, AllLayers, 0, [&](const Shape& other) {
            // The body's own shapes do not count, nor do those the solid does not meet. A near
            // miss may still cost extra sub-steps.
            near = near || (other.body != &body && solid->Meets(other) && other.volume.MayTouch(swept));
        });
    }
    // At speed 25 and a step of 0.02, the stride is 0.5, which needs 2.5 and so 3 sub-steps.
    return near ? std::min(MostSubSteps, CeilToInt(stride.length() / LongestStride)) : 1;
}

void World::Simulate(float dt) {
    if (!simulating) return;
    SyncTransforms();
    DriveKinematicBodies(dt);
    for (Link* link : links) link->Update();

    // Counted by index, so that a body added meanwhile does not invalidate the loop.
    for (std::size_t i = 0; i < dynamicBodies.size(); ++i) dynamicBodies[i]->RunEffectors(dt);
    int subSteps = 1;
    for (Body* body : dynamicBodies) {
        body->ApplyForces(dt);
        subSteps = std::max(subSteps, SubStepsFor(*body, dt));
    }
    if (!dynamicBodies.empty()) {
        // The most demanding body sets the count for the whole world; the parts still add up to
        // `dt`.
        for (int i = 0; i < subSteps; ++i) dynamics.Step(dt / static_cast<float>(subSteps));
    }
    for (Body* body : dynamicBodies) body->FinishStep(dt);

    // Colliders must follow their bodies before the triggers run, or overlaps would be tested at
    // old places.
    ApplyMoves(movedOnBodies);
    triggers.Run();
    triggers.Dispatch();
    contacts.Dispatch();
}

void World::AfterSceneTeardown() {
    // A scene that switched the simulation off does not leave it off for the next.
    simulating = true;
}

}  // namespace engine::physics
