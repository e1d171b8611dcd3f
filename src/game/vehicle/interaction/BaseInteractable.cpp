/*
 * Steps an object through its states, with the subclass's DoInteraction doing what is particular
 * to it. Interact and InteractReverse pick a target state, check the requirements, enter the
 * state, then play its sound and raise OnInteracted. SetState is given its target and skips the
 * requirements and the event, while InitState only enters the current state. These paths all meet
 * in Enter, which switches the state's objects and records the new number.
 */
#include "game/vehicle/interaction/BaseInteractable.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/classic/core/audio/SoundManagerScene.h"
#include "game/classic/core/notifications/GameNotificationManager.h"
#include "game/classic/core/settings/SettingManager.h"

using namespace engine;

namespace {

constexpr float ToastSeconds = 2.5f;
constexpr float SlowestTimeScale = 0.01f;

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

void PlayOnTemporaryObject(const std::shared_ptr<AudioClip>& clip, Vec3 position) {
    Object& carrier = Object::Create("TempInteractionAudio");
    carrier.transform().SetPosition(position);
    auto& source = carrier.Add<AudioSource>();
    source.clip = clip;
    source.spatialBlend = 1;
    if (SettingManager::Instance) source.group = SettingManager::Instance->otherAudioMixer;
    source.Play();
    // A 2 s clip at a time scale of 0.5 gets a delay of 1. The floor keeps the delay above zero
    // while time stands still.
    carrier.DestroyAfter(clip->Length() * std::max(Time::Scale(), SlowestTimeScale));
}

}  // namespace

void BaseInteractable::OnCreate() {
    currentState = states.empty() ? startState : Clamp(startState, 0, Count(states) - 1);
}

void BaseInteractable::InitState() {
    Enter(currentState);
}

int BaseInteractable::CalculateNextState() const {
    if (Count(states) < 2) return 0;
    const int next = currentState + _stateDirection;
    if (InRange(states, next)) return next;
    switch (progressionMode) {
        case ProgressionMode::Loop: return next < 0 ? Count(states) - 1 : 0;
        // The direction can still point past an end here, since neither SetState nor the start
        // state turns it round.
        case ProgressionMode::PingPong: return currentState + (next < 0 ? 1 : -1);
        default: return Clamp(next, 0, Count(states) - 1);
    }
}

int BaseInteractable::CalculatePrevState() const {
    if (Count(states) < 2) return 0;
    if (currentState > 0) return currentState - 1;
    return progressionMode == ProgressionMode::Loop ? Count(states) - 1 : 0;
}

bool BaseInteractable::CanInteractForward() const {
    const bool hasEnd = reverseStage || progressionMode == ProgressionMode::StopAtEnd;
    return Count(states) < 2 || !hasEnd || currentState < Count(states) - 1;
}

bool BaseInteractable::CanInteractReverse() const {
    return Count(states) >= 2 && reverseStage && currentState > 0;
}

const InteractableStateInfo& BaseInteractable::ShownState() const {
    // SetCurrentState takes any number, hence the clamp. Callers must rule out an empty list
    // first, for which at() throws.
    return states.at(Clamp(currentState, 0, Count(states) - 1));
}

std::string BaseInteractable::InteractionText() const {
    if (states.empty()) return "Interact";
    const int next = CalculateNextState();
    // A loop's step from the last state to the first goes to a lower number but still counts as
    // forwards.
    const bool wraps = progressionMode == ProgressionMode::Loop && next == 0 && currentState == Count(states) - 1;
    const bool returning = progressionMode == ProgressionMode::PingPong && _stateDirection == -1;
    const bool forwards = (next > currentState || wraps) && !returning;
    return forwards ? ShownState().nextInteractionText : ShownState().prevInteractionText;
}

std::string BaseInteractable::ReverseInteractionText() const {
    return states.empty() ? "Reverse Interact" : ShownState().prevInteractionText;
}

// Only the first unmet requirement is reported. One without an interactable counts as met.
bool BaseInteractable::MeetsRequirements() const {
    const auto* unmet = FindIf(requirements, [](const InteractionRequirement& need) {
        return need.requiredInteractable && need.requiredInteractable->CurrentState() != need.requiredState;
    });
    if (unmet && GameNotificationManager::Instance && !unmet->errorMessage.empty()) {
        GameNotificationManager::Instance->ShowLocalizedNotification(unmet->errorMessage, ToastSeconds);
    }
    return !unmet;
}

// A target equal to the current state is not dropped here, unlike in SetState, so Interact at the
// end of StopAtEnd enters the last state again.
void BaseInteractable::PerformInteraction(int targetState) {
    if (!MeetsRequirements()) return;
    Enter(targetState);
    if (progressionMode == ProgressionMode::PingPong) {
        if (targetState <= 0) _stateDirection = 1;
        if (targetState >= Count(states) - 1) _stateDirection = -1;
    }
    PlayStateSound(targetState);
    // The new state is already current, so listeners can read it.
    OnInteracted.Raise();
}

void BaseInteractable::SetState(int targetState) {
    if (targetState == currentState || !InRange(states, targetState)) return;
    Enter(targetState);
    PlayStateSound(targetState);
}

void BaseInteractable::Enter(int state) {
    // DoInteraction runs while currentState is still the old one. It runs even with an empty list,
    // so an interactable needs no states to work.
    DoInteraction(state);
    if (InRange(states, state)) {
        SetAllActive(states[state].enableObjects, true);
        // An object in both lists ends up inactive.
        SetAllActive(states[state].disableObjects, false);
    }
    currentState = state;
}

void BaseInteractable::PlayStateSound(int state) const {
    if (!InRange(states, state)) return;
    const std::shared_ptr<AudioClip>& clip = states[state].interactionSound;
    if (!clip) {
        Log::Info("[BaseInteractable] {0} objesinin {1}. state'inde etkileşim sesi (interactionSound) atanmamış!",
                  object().Name(), state);
    } else if (SoundManagerScene::Instance) {
        SoundManagerScene::Instance->PlaySingle(clip, 1, 1);
    } else {
        Log::Warning("[BaseInteractable] SoundManager sahnede bulunamadı! Ses geçici AudioSource ile çalınıyor.");
        PlayOnTemporaryObject(clip, transform().Position());
    }
}
