/*
 * Tints images and texts with the palette in ColorManager::Instance, once at the start or at each
 * change of selection. Selecting sets every widget again, so it can be repeated each frame.
 */
#include "game/classic/core/widgets/SelectedHelper.h"

#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

Color PaletteColor(int index) {
    // An index outside the palette throws.
    return ColorManager::Instance->Colors.at(index);
}

}  // namespace

void UIColorHelper::OnStart() {
    for (const auto& each : image) each->color = PaletteColor(colorIndex);
    for (const auto& each : text) each->color = PaletteColor(colorIndex);
}

void SelectedHelper::SelectOnly(const std::vector<Ref<SelectedHelper>>& helpers, int index) {
    for (int i = 0; i < Count(helpers); ++i) helpers[i]->SetSelected(i == index);
}

void SelectedHelper::SetSelected(bool value) {
    // The first call records the colours before any tint. Recording them later could take the
    // palette's colour for the default that deselecting goes back to.
    if (!std::exchange(init, true)) {
        for (const auto& each : image) defaultColor.push_back(each->color);
        for (const auto& each : text) defaultColorText.push_back(each->color);
    }
    for (const auto& shown : selectOpen) shown->SetActive(value);
    for (const auto& hidden : selectClose) hidden->SetActive(!value);
    for (int i = 0; i < Count(image); ++i) {
        image[i]->color = value ? PaletteColor(selectedColorInde.at(i)) : defaultColor.at(i);
    }
    for (int i = 0; i < Count(text); ++i) {
        text[i]->color = value ? PaletteColor(selectedColorIndeText.at(i)) : defaultColorText.at(i);
    }
    selected = value;
}
