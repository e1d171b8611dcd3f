// The prompt for whatever the walker is looking at. It sits outside its panel, which it hides.
#pragma once

#include "engine/core/Component.h"

class BaseInteractable;
class LocalizationHelper;

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class InteractionUI : public engine::Component {
public:
    static inline engine::Ref<InteractionUI> Instance;

    engine::Ref<engine::Object> interactionPanel;
    engine::Ref<engine::ui::Text> interactionText, reverseInteractionText;
    engine::Ref<engine::ui::Button> interactionButton, reverseInteractionButton;
    engine::Ref<BaseInteractable> currentInteractable;
    engine::Ref<LocalizationHelper> interactionTextHelper, reverseInteractionTextHelper;

    void Show(const engine::Ref<BaseInteractable>& interactable);
    void Hide();

    void OnCreate() override;

private:
    void Refresh() const;
    void Use(void (BaseInteractable::*interaction)());
};
