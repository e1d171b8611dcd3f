/*
 * Shows the prompt for one target at a time and passes clicks on the two buttons to it. Show
 * stores the target and Refresh draws it, while Hide drops it, so Refresh must run only while a
 * target is set. Each click goes through Use, which acts on the target and then redraws, since the
 * action may have changed the texts or the possible directions.
 */
#include "game/vehicle/interaction/InteractionUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/vehicle/interaction/BaseInteractable.h"

using namespace engine;

namespace {

// A helper gets the key itself; without one the label shows the key as plain text.
void Write(const Ref<LocalizationHelper>& helper, const Ref<ui::Text>& label, const std::string& key) {
    if (helper) {
        helper->SetKey(key);
    } else if (label) {
        label->SetText(key);
    }
}

}  // namespace

void InteractionUI::OnCreate() {
    Instance = this;
    Hide();
    if (interactionButton) interactionButton->onClick.Add(this, [this] { Use(&BaseInteractable::Interact); });
    if (!reverseInteractionButton) return;
    reverseInteractionButton->onClick.Add(this, [this] { Use(&BaseInteractable::InteractReverse); });
    reverseInteractionButton->object().SetActive(false);
}

void InteractionUI::Show(const Ref<BaseInteractable>& interactable) {
    if (!interactable) return;
    currentInteractable = interactable;
    if (interactionPanel) interactionPanel->SetActive(true);
    Refresh();
}

void InteractionUI::Hide() {
    currentInteractable = nullptr;
    if (interactionPanel) interactionPanel->SetActive(false);
}

void InteractionUI::Use(void (BaseInteractable::*interaction)()) {
    if (currentInteractable) ((*currentInteractable).*interaction)();
    // Getting into a vehicle hides the prompt.
    if (currentInteractable) Refresh();
}

void InteractionUI::Refresh() const {
    const BaseInteractable& thing = *currentInteractable;
    const bool forward = thing.CanInteractForward(), reverse = thing.CanInteractReverse();
    if (interactionButton) interactionButton->object().SetActive(forward);
    // With a forward button, the text is left alone while that button is hidden. Without one, the
    // text is kept up to date in every state.
    if (forward || !interactionButton) Write(interactionTextHelper, interactionText, thing.InteractionText());
    if (!reverseInteractionButton) return;
    reverseInteractionButton->object().SetActive(reverse);
    if (reverse) Write(reverseInteractionTextHelper, reverseInteractionText, thing.ReverseInteractionText());
}
