/*
 * Opens and closes the door with a tween sequence in which each step slides mainParent and turns
 * one panel together. The first DoInteraction, which OnStart brings about, sets the pose without
 * animation; later ones replace the running sequence.
 */
#include "game/vehicle/interaction/HangarDoor.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int Closed = 0, Open = 1;

Vec3 WithYaw(const Transform& panel, float yaw) {
    return panel.LocalEuler().WithY(yaw);
}

}  // namespace

void HangarDoor::OnCreate() {
    BaseInteractable::OnCreate();
    // Slides are measured from this closed position, so it must be read before the first pose
    // moves the parent.
    if (mainParent) initialParentZ = mainParent->LocalPosition().z;
}

void HangarDoor::ResetToClosed() const {
    TurnPanels(0);
    Log::Info("[HangarDoor] Tüm panellerin Y açısı 0 yapıldı.");
}

void HangarDoor::SlideTo(int foldedPanels) const {
    Vec3 position = mainParent->LocalPosition();
    position.z = initialParentZ + zMovementPerLoop * static_cast<float>(foldedPanels);
    mainParent->SetLocalPosition(position);
}

void HangarDoor::TurnPanels(float yaw) const {
    for (const auto& panel : childSegments) panel->SetLocalEuler(WithYaw(*panel, yaw));
}

void HangarDoor::AppendStep(int panel, int foldedPanels, float yaw) const {
    const float z = initialParentZ + zMovementPerLoop * static_cast<float>(foldedPanels);
    const Ref<Transform>& segment = childSegments[panel];
    currentSequence.Append(tween::LocalMoveZ(mainParent, z, timePerLoop).SetEase(animEase))
        .Join(tween::LocalRotate(segment, WithYaw(*segment, yaw), timePerLoop).SetEase(animEase));
}

void HangarDoor::DoInteraction(int nextState) {
    if (!mainParent || childSegments.empty()) return;
    const int panels = Count(childSegments);
    if (!std::exchange(isInitialized, true)) {
        SlideTo(nextState == Open ? panels : 0);
        return TurnPanels(nextState == Open ? yRotationPerLoop : 0);
    }
    // Two sequences would otherwise pull at the same transforms.
    currentSequence.Kill();
    currentSequence = tween::Sequence(*this);
    if (nextState == Open) {
        // With four panels the slide targets are 0.768, 1.536, 2.304 and 3.072 m from the closed
        // position, over 2 s.
        for (int panel = 0; panel < panels; ++panel) AppendStep(panel, panel + 1, yRotationPerLoop);
    } else if (nextState == Closed) {
        // Closing runs from the last panel to the first, and each target leaves out the panel
        // being straightened.
        for (int panel = panels - 1; panel >= 0; --panel) AppendStep(panel, panel, 0);
        currentSequence.OnComplete([this] { SlideTo(0); });
    }
}
