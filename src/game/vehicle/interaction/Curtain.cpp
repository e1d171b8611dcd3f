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
    if (!stages.empty()) value = stages[Clamp(stage, 0, Count(stages) - 1)];
}

}  // namespace

void Curtain::InitState() {
    if (!interactCollider) interactCollider = Get<BoxCollider>();
    skinnedMeshRenderer = Get<SkinnedMeshRenderer>();
    if (interactCollider) {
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

void Curtain::OnUpdate() {
    if (std::abs(current.weight - target.weight) <= WeightWithin &&
        Distance(current.size, target.size) <= MetresWithin &&
        Distance(current.center, target.center) <= MetresWithin) {
        return;
    }
    const float share = speed * Time::Delta();
    current = {Lerp(current.weight, target.weight, share), Lerp(current.size, target.size, share),
               Lerp(current.center, target.center, share)};
    Show();
}

void Curtain::Show() const {
    if (skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(blendShapeIndex, current.weight);
    if (!interactCollider) return;
    interactCollider->SetSize(current.size);
    interactCollider->SetCenter(current.center);
}
