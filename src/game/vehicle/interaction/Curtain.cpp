/*
 * Eases a blend shape and a box collider towards the values of the current state. DoInteraction
 * only sets the target; OnUpdate moves the current values after it frame by frame, and InitState
 * jumps straight there.
 */
#include "game/vehicle/interaction/Curtain.h"

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

constexpr float WeightWithin = 0.01f, MetresWithin = 0.001f;

template <class T>
void TakeStage(const std::vector<T>& stages, int stage, T& value) {
    // A list shorter than the states gives its last entry for the rest, and an empty one leaves
    // the value alone.
    if (!stages.empty()) value = stages[Clamp(stage, 0, Count(stages) - 1)];
}

}  // namespace

void Curtain::InitState() {
    if (!interactCollider) interactCollider = Get<BoxCollider>();
    skinnedMeshRenderer = Get<SkinnedMeshRenderer>();
    if (interactCollider) {
        // Taken before the state is entered, so that with empty stage lists the collider keeps its
        // own shape.
        target.size = interactCollider->Size();
        target.center = interactCollider->Center();
    }
    BaseInteractable::InitState();
    current = target;
    Show();
}

void Curtain::DoInteraction(int nextState) {
    TakeStage(stageWeights, nextState, target.weight);
    if (!interactCollider) return;
    TakeStage(stageColliderSizes, nextState, target.size);
    TakeStage(stageColliderCenters, nextState, target.center);
}

// The cloth and the collider each come to rest at their own tolerance.
void Curtain::OnUpdate() {
    // At speed 5 and a 0.02 s frame the share is 0.1, so a weight going from 0 to 100 passes 10,
    // then 19. The cap of 1 stops a long frame from overshooting.
    const float share = Clamp01(speed * Time::Delta());
    if (std::abs(current.weight - target.weight) > WeightWithin) {
        current.weight = Lerp(current.weight, target.weight, share);
        if (skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(blendShapeIndex, current.weight);
    }
    if (!interactCollider) return;
    if (Distance(current.size, target.size) > MetresWithin) {
        current.size = Lerp(current.size, target.size, share);
        interactCollider->SetSize(current.size);
    }
    if (Distance(current.center, target.center) > MetresWithin) {
        current.center = Lerp(current.center, target.center, share);
        interactCollider->SetCenter(current.center);
    }
}

void Curtain::Show() const {
    if (skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(blendShapeIndex, current.weight);
    if (!interactCollider) return;
    interactCollider->SetSize(current.size);
    interactCollider->SetCenter(current.center);
}
