// A sliding door that folds one panel after another. State 1 is open.
#pragma once

#include "game/vehicle/interaction/BaseInteractable.h"
#include "packages/tween/Tween.h"

class HangarDoor : public BaseInteractable {
public:
    engine::Ref<engine::Transform> mainParent;  // slides along its local z
    std::vector<engine::Ref<engine::Transform>> childSegments;
    // For each panel.
    float zMovementPerLoop = 0.768f;  // m
    float yRotationPerLoop = 20;      // degrees
    float timePerLoop = 0.5f;         // s
    tween::Ease animEase = tween::Ease::Linear;

    // For authoring.
    void ResetToClosed() const;

    void OnCreate() override;
    void OnStart() override { InitState(); }

protected:
    void DoInteraction(int nextState) override;

private:
    void SlideTo(int foldedPanels) const;
    void TurnPanels(float yaw) const;
    void AppendStep(int panel, int foldedPanels, float yaw) const;

    float initialParentZ = 0;
    tween::Tween currentSequence;
    bool isInitialized = false;
};
