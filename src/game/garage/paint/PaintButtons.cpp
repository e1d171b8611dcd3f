/*
 * Turns a press on a fixed-colour button into a colour preview through the paint screen, with a
 * second route when there is no screen. The preset button uses just the screen or picker set on
 * it, while the direct button searches for the screen on creation and on each press, and may
 * otherwise write to a colour applier itself.
 */
#include "game/garage/paint/PaintButtons.h"

#include "game/garage/GarageHelpers.h"
#include "game/garage/paint/CarPaintScreenController.h"
#include "game/garage/paint/HSVColorPickerUI.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/loadout/CarController.h"

using namespace engine;
using namespace garage;

void PaintPresetButton::OnCreate() {
    if (!button) button = Get<ui::Button>();
    Tint(previewGraphic, presetColor);
    button->onClick.Add(this, &PaintPresetButton::OnClick);
}

void PaintPresetButton::OnClick() {
    if (screen) return screen->PreviewPresetColor(presetColor);
    if (picker) picker->SetColor(presetColor);
}

void DirectCarColorButton::OnCreate() {
    if (!button) button = Get<ui::Button>();
    FindScreen();
    AddClick(button, this, &DirectCarColorButton::OnClick);
}

void DirectCarColorButton::FindScreen() {
    if (!screenController) screenController = GetInParents<CarPaintScreenController>(Inactive::Include);
    if (!screenController) screenController = FindInScene<CarPaintScreenController>(Inactive::Include);
}

void DirectCarColorButton::OnClick() {
    // Finds a screen that appeared after creation; when one is already held, the search changes
    // nothing.
    FindScreen();
    if (screenController) return screenController->PreviewPresetColor(color);
    if (!allowDirectFallback) return;
    const Ref<CarController> hub = PreviewAdapter::Instance ? PreviewAdapter::Instance->GetCarController() : nullptr;
    // An applier set on the button wins over the hub's; with neither, the press does nothing.
    const Ref<CarColorApplier> paint = !applier && hub ? hub->colorApplier : applier;
    if (paint) paint->SetChannelValues(paintChannel, {.color = color}, true, saveNow);
}
