// Runs the simulation in the frame and keeps it in step with the scene. Changes are only noted when they happen and
// worked off before the next step or query, so the order in which an object is put together does not matter.
#pragma once

#include "engine/core/System.h"
#include "engine/physics/internal/Contacts.h"
#include "engine/physics/internal/TriggerPass.h"

namespace engine::physics {

class Link;

class World final : public System {
public:
    World();
    static World& Get() { return GetSystem<World>(); }

    void Add(Shape& shape);
    void Remove(Shape& shape);
    // Its body, layer, masks, kind or size may have changed.
    void Changed(Shape& shape);
    void Moved(Shape& shape);
    void Add(Body& body);
    void Remove(Body& body);
    void Moved(Body& body);
    void SetKinematic(Body& body, bool kinematic);
    // Takes the body out of the library's world; it is put together again before the next step.
    void Withdraw(Body& body);
    void Add(Link& link);
    void Remove(Link& link);

    LayerMask LayersMet(int layer) const { return matrix[layer]; }
    void SetLayersMeet(int a, int b, bool meet);

    // All but the movement of colliders on bodies.
    void PrepareForQueries();
    void SyncTransforms();

    void BeforePhysicsStep() override;
    void Simulate(float dt) override;
    void BeforeUpdate() override;
    void AfterSceneTeardown() override;

    bool simulating = true;
    ShapeIndex index;

private:
    Contacts contacts;

public:
    Dynamics dynamics{contacts};

private:
    void Rebuild(Shape& shape);
    void Dismantle(Shape& shape);
    void ApplyMove(Shape& shape);
    void ApplyMoves(std::vector<Shape*>& shapes);
    void ReadBodies();
    void AssembleBodies();
    void DriveKinematicBodies(float dt);
    int SubStepsFor(const Body& body, float dt) const;

    TriggerPass triggers{index};
    std::array<LayerMask, 32> matrix;
    bool matrixChanged = false;
    std::vector<Shape*> changedShapes, movedFixtures, movedOnBodies;
    std::vector<Body*> dynamicBodies, movedBodies, withdrawnBodies;
    // Those that have moved since the last step, and those that had before it.
    std::vector<Body*> drivenBodies, coastingBodies;
    // Kinematic bodies are mostly moved once a frame, so their speed is measured over frames.
    float secondsOfFrames = 0;
    std::vector<Link*> links;
};

}  // namespace engine::physics
