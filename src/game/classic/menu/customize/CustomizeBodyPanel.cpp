/*
 * Lets the player step through the variants of one body part, or of a whole kit, on the car
 * itself. SetPart chooses the part type and sets up a dot for each variant; the scroll selector's
 * event then brings the chosen index to SetPartItem, which changes the look and the purchase
 * offer. Both rely on partType, so SetPart has to come first.
 */
#include "game/classic/menu/customize/CustomizeBodyPanel.h"

#include "engine/core/Lists.h"
#include "game/classic/core/widgets/ScrollSelector.h"
#include "game/classic/core/widgets/SelectedHelper.h"
#include "game/classic/menu/shell/MainMenuCameraManager.h"
#include "game/vehicle/look/CarCustomize.h"

using namespace engine;

namespace {

struct Variants {
    int count, fitted;
};

// Gives nothing for a type that is not a body part, such as WHEEL or VINILS; SetPart then stops
// after moving the highlight.
std::optional<Variants> VariantsOf(const CarCustomize& car, CustomizePartType partType) {
    using enum CustomizePartType;
    const CarCustomizeData& look = *car.currentData;
    switch (partType) {
        case FULL_BODY: return Variants{Count(car.fBumper), look.fullBody};
        case FRONT_BUMPER: return Variants{Count(car.fBumper), look.fBumper};
        case REAR_BUMPER: return Variants{Count(car.rBumper), look.rBumper};
        case FRONT_FENDER: return Variants{Count(car.fFender), look.fFender};
        case REAR_FENDER: return Variants{Count(car.rFender), look.rFender};
        case HOOD: return Variants{Count(car.hood), look.hood};
        case SKIRT: return Variants{Count(car.skirt), look.skirt};
        case SPOILER: return Variants{Count(car.spoiler), look.spoiler};
        default: return {};
    }
}

}  // namespace

void CustomizeBodyPanel::OnCreate() {
    CustomizeTab::OnCreate();
    scrollSelector->OnChangeValue.Subscribe(this, &CustomizeBodyPanel::SetPartItem);
}

void CustomizeBodyPanel::OnOpened() {
    MainMenuCameraManager::Instance->SetCameraPoseCar(MainMenuCameraManager::WholeCarPose);
    SetPart(static_cast<int>(CustomizePartType::FULL_BODY));
}

void CustomizeBodyPanel::OnClosed() {
    MainMenuCameraManager::Instance->SetCameraPoseCar(MainMenuCameraManager::WholeCarPose);
}

void CustomizeBodyPanel::SetPart(int PartType, int previewIndex) {
    partType = static_cast<CustomizePartType>(PartType);
    // Resets the look before the fitted variant is read from it and before another part is
    // previewed.
    Look().SetDefault();
    SelecterUpdate(PartType);
    const std::optional<Variants> variants = VariantsOf(Look(), partType);
    if (!variants) return;
    // With 4 variants the indices 0 to 3 can be previewed; -1 or 4 falls back to the fitted one.
    const bool previews = previewIndex >= 0 && previewIndex < variants->count;
    scrollSelector->SetDotCount(variants->count, previews ? previewIndex : variants->fitted);
    if (previews) return SetPartItem(previewIndex);
    Customizer().SetPartBuy(partType, variants->fitted);
}

void CustomizeBodyPanel::SetPartItem(int index) const {
    Look().SetPart(partType, index);
    Customizer().SetPartBuy(partType, index);
}

void CustomizeBodyPanel::SelecterUpdate(int selected) const {
    SelectedHelper::SelectOnly(selectedHelper, selected);
}

void CustomizeBodyPanel::CaptureState() {
    savedPartType = static_cast<int>(partType);
    savedIndex = scrollSelector->CurrentIndex;
}

void CustomizeBodyPanel::RestoreState() {
    // Clearing savedPartType makes the restore work once. The saved index is passed as a preview,
    // so it gets the same range check.
    if (savedPartType >= 0) SetPart(std::exchange(savedPartType, -1), savedIndex);
}
