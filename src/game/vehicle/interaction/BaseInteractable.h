// Something that the walking player can use, which steps through a list of states.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

class BaseInteractable;

// The texts are string keys; the sound and the objects belong to entering the state.
struct InteractableStateInfo {
    std::string nextInteractionText, prevInteractionText;
    std::shared_ptr<engine::AudioClip> interactionSound;
    std::vector<engine::Ref<engine::Object>> enableObjects, disableObjects;
};

struct InteractionRequirement {
    engine::Ref<BaseInteractable> requiredInteractable;
    int requiredState = 0;
    std::string errorMessage = "Önce gerekli şartı sağlamalısın!";
};

class BaseInteractable : public engine::Component {
public:
    enum class ProgressionMode { Loop, PingPong, StopAtEnd };

    int startState = 0;
    std::vector<InteractableStateInfo> states;
    ProgressionMode progressionMode = ProgressionMode::Loop;
    bool reverseStage = false;  // offers a way back
    std::vector<InteractionRequirement> requirements;

    engine::Event<> OnInteracted;

    int CurrentState() const { return currentState; }
    // Only the number; SetState moves the thing too.
    void SetCurrentState(int state) { currentState = state; }

    void Interact() { PerformInteraction(CalculateNextState()); }
    void InteractReverse() { PerformInteraction(CalculatePrevState()); }
    // Without requirements or OnInteracted.
    void SetState(int targetState);

    void OnCreate() override;
    virtual void InitState();
    virtual std::string InteractionText() const;
    virtual std::string ReverseInteractionText() const;
    virtual bool CanInteractForward() const;
    virtual bool CanInteractReverse() const;

protected:
    virtual void DoInteraction(int nextState) = 0;

private:
    int CalculateNextState() const;
    int CalculatePrevState() const;
    const InteractableStateInfo& ShownState() const;
    bool MeetsRequirements() const;
    void PerformInteraction(int targetState);
    void Enter(int state);
    void PlayStateSound(int state) const;

    int currentState = 0, _stateDirection = 1;
};
