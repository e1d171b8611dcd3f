/*
 * Animates a list of parts from poses recorded when the component is created. Initialize records
 * each part's pose and colour, tints it and resolves its axes, and OnUpdate then moves the visible
 * parts at each due step. Position and scale are computed from the recorded originals and the
 * clock, so they do not drift, whereas rotation adds up step by step through Rotator.
 */
#include "game/world-builder/Scripts/Transformer.h"

#include "engine/render/Renderer.h"
#include "game/world-builder/Scripts/Throttle.h"

using namespace engine;

namespace Dorvu {
namespace {

void Initialize(Transformer::TransformerData& entry) {
    Transform& part = entry.renderer->transform();
    // Recording just once keeps a later initialisation from taking a part's displaced pose for its
    // original.
    if (!std::exchange(entry.initialized, true)) {
        entry.originalPosition = part.LocalPosition();
        entry.originalRotation = part.LocalRotation();
        entry.originalScale = part.LocalScale();
        if (const MaterialPtr material = entry.renderer->SharedMaterial()) {
            entry.originalColor = material->GetColor("_Color");
        }
    }
    entry.renderer->EditBlock().SetColor("_Color", entry.recolor ? entry.color : entry.originalColor);
    entry.rAxis = Rotator::AxisVector(entry.rotationAxis);
    entry.mAxis = Rotator::AxisVector(entry.moveAxis);
    // Motions that are switched off get their recorded pose back, since OnUpdate leaves them
    // alone.
    if (!entry.move) part.SetLocalPosition(entry.originalPosition);
    if (!entry.rotate) part.SetLocalRotation(entry.originalRotation);
    if (!entry.scale) part.SetLocalScale(entry.originalScale);
}

// Swings between 0 and strength. A speed of 50 gives 50 * 0.03 = 1.5 radians a second, and as abs
// folds the sine's lower half up, a peak comes about every 2.1 s.
float Bounce(float speed, float strength) {
    return std::abs(std::sin(Time::Now() * speed * Transformer::UPDATE_SPEED)) * strength;
}

}  // namespace

void Transformer::OnCreate() {
    for (TransformerData& entry : renderers) {
        if (entry.renderer) Initialize(entry);
    }
}

void Transformer::OnUpdate() {
    if (!IsDue(updateTime, UPDATE_SPEED)) return;
    for (const TransformerData& entry : renderers) {
        if (!entry.renderer || !entry.renderer->IsVisible()) continue;
        Transform& part = entry.renderer->transform();
        if (entry.rotate) Rotator::Step(part, entry.rAxis, entry.rotationSpeed);
        if (entry.move) {
            part.SetLocalPosition(entry.originalPosition + entry.mAxis * Bounce(entry.moveSpeed, entry.moveStrength));
        }
        if (entry.scale) {
            part.SetLocalScale(entry.originalScale + Vec3::One * Bounce(entry.scaleSpeed, entry.scaleStrength));
        }
    }
}

}  // namespace Dorvu
