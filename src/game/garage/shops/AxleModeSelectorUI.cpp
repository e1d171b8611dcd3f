/*
 * Ties each of three buttons to an axle mode and colours them to show the current one. OnCreate()
 * finds missing images and labels, attaches the clicks and starts on All without raising the
 * event. A click goes through SetMode(), which stores the mode and recolours the buttons before it
 * tells the listeners.
 */
#include "game/garage/shops/AxleModeSelectorUI.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

// Each Choice refers to the fields themselves, so what ResolveLooks() assigns to a choice is
// stored in the component.
std::vector<AxleModeSelectorUI::Choice> AxleModeSelectorUI::Choices() {
    return {{AxleMode::All, allButton, allButtonImage, allButtonText},
            {AxleMode::Front, frontButton, frontButtonImage, frontButtonText},
            {AxleMode::Rear, rearButton, rearButtonImage, rearButtonText}};
}

void AxleModeSelectorUI::OnCreate() {
    ResolveLooks();
    for (const Choice& choice : Choices()) {
        if (replaceButtonListeners) RemoveClicks(choice.button);
        AddClick(choice.button, this, [this, mode = choice.mode] { SetMode(mode, true); });
    }
    SetMode(AxleMode::All, false);
}

void AxleModeSelectorUI::OnEnable() {
    ResolveLooks();
    RefreshVisuals();
}

void AxleModeSelectorUI::ResolveLooks() {
    for (const Choice& choice : Choices()) {
        if (!choice.button) continue;
        // The button's target graphic is preferred; an image on the button itself is the second
        // try.
        if (!choice.image) choice.image = choice.button->targetGraphic.As<ui::Image>();
        if (!choice.image) choice.image = choice.button->Get<ui::Image>();
        if (!choice.text) choice.text = choice.button->GetInChildren<ui::Text>(Inactive::Include);
    }
}

void AxleModeSelectorUI::SetMode(AxleMode mode, bool notify) {
    currentMode = mode;
    RefreshVisuals();
    if (notify) Changed.Raise(mode);
}

void AxleModeSelectorUI::RefreshVisuals() {
    for (const Choice& choice : Choices()) {
        const bool chosen = choice.mode == currentMode;
        Tint(choice.image, chosen ? selectedColor : normalColor);
        Tint(choice.text, chosen ? normalTextColor : selectedTextColor);
    }
}
