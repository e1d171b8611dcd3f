/*
 * Moves values both ways between one settings record and the controls on screen. LoadControls
 * fills the controls; SetSettingPanel reads them back and saves, and the settings event then fills
 * them again. Two flags, isLoading for the screen and setValue within a slider, keep that filling
 * from counting as a player's change. The member-pointer tables serve both directions, so a new
 * detail row or slider needs its entry there.
 */
#include "game/classic/core/settings/SettingUI.h"

#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/core/widgets/SelectedHelper.h"

using namespace engine;

namespace {

using SettingData = SettingManager::SettingData;

// The option after this one is "custom", which is not a preset and is never written to the record.
constexpr int HighestPreset = 3;

// Which control edits which field.
constexpr std::pair<Ref<SettingSelector> SettingUI::*, int SettingData::*> DetailRows[] = {
    {&SettingUI::textureSetting, &SettingData::textureQuality},
    {&SettingUI::resulationSetting, &SettingData::resulationQuality},
    {&SettingUI::shadowSetting, &SettingData::shadowQuality},
    {&SettingUI::renderDistance, &SettingData::renderDistance},
    {&SettingUI::postProgressSetting, &SettingData::postProcessQuality}};
constexpr std::pair<Ref<SettingSlider> SettingUI::*, float SettingData::*> Sliders[] = {
    {&SettingUI::controlSensitivity, &SettingData::sterringSensitivity},
    {&SettingUI::masterVolume, &SettingData::masterVolume},
    {&SettingUI::musicVolume, &SettingData::musicVolume},
    {&SettingUI::carVolume, &SettingData::carVolume},
    {&SettingUI::otherVolume, &SettingData::otherVolume}};

}  // namespace

void SettingSelector::Select(int option) {
    index = option;
    SelectedHelper::SelectOnly(selectedHelper, option);
}

void SettingSlider::SetValue(float value) {
    // While this is set, OnValueChange returns at once, so a callback from the slider's own
    // SetValue cannot save the settings.
    setValue = true;
    sliderValue = value;
    slider->SetValue(value);
    ShowValue();
    setValue = false;
}

void SettingSlider::OnValueChange() {
    if (setValue) return;
    sliderValue = slider->Value();
    ShowValue();
    SettingUI::Instance->SetSettingPanel();
}

// 0.85 appears as "%85", or as a number with two decimals when percentages are off.
void SettingSlider::ShowValue() const {
    valueText->SetText(showAsPercent ? "%" + std::to_string(RoundToInt(sliderValue * 100))
                                     : FormatFixed(sliderValue, 2));
}

void SettingUI::OnCreate() {
    Instance = this;
    // Gives the controls a record to show until the first settings event replaces it with the one
    // that was applied.
    currentSetting = SettingManager::LoadSettings();
}

void SettingUI::OnEnable() {
    SettingManager::onChangeSettingData.Subscribe(this, [this](const auto& data) {
        currentSetting = data;
        LoadControls();
    });
}

void SettingUI::OnStart() {
    LeftSelect(0);
    LoadControls();
}

void SettingUI::LoadControls() {
    isLoading = true;
    const SettingData& data = *currentSetting;
    if (languageSetting) languageSetting->Select(data.languageIndex);
    graphicSetting->Select(data.graphicsQuality);
    for (const auto& [row, field] : DetailRows) (this->*row)->Select(data.*field);
    controlSetting->Select(static_cast<int>(data.controlType));
    for (const auto& [slider, field] : Sliders) {
        (this->*slider)->showAsPercent = true;
        (this->*slider)->SetValue(data.*field);
    }
    isLoading = false;
}

void SettingUI::SetSettingPanel() {
    // Saving in the middle of LoadControls would write controls that are not yet filled over the
    // fields still to be loaded.
    if (isLoading) return;
    SettingData& data = *currentSetting;
    if (languageSetting) data.languageIndex = languageSetting->SelectIndex();
    if (graphicSetting->SelectIndex() <= HighestPreset) data.graphicsQuality = graphicSetting->SelectIndex();
    for (const auto& [row, field] : DetailRows) data.*field = (this->*row)->SelectIndex();
    data.controlType = static_cast<SettingData::ControlType>(controlSetting->SelectIndex());
    for (const auto& [slider, field] : Sliders) data.*field = (this->*slider)->Value();
    Data::SaveData(currentSetting, SettingData::Key);
}

// Limits the preset to what a row offers: preset 3 on a row of three options selects min(3, 2) =
// 2.
void SettingUI::GeneralSettingButton() {
    for (const auto& [row, field] : DetailRows) {
        (this->*row)->Select(std::min(graphicSetting->SelectIndex(), (this->*row)->MaxIndex()));
    }
}

// Moves just the highlight. The row's index stays on the earlier preset, which is what
// SetSettingPanel goes on reading.
void SettingUI::SetCustom() {
    SelectedHelper::SelectOnly(graphicSetting->selectedHelper, graphicSetting->MaxIndex());
}

void SettingUI::LeftSelect(int index) {
    for (int i = 0; i < Count(panels); ++i) panels[i]->SetActive(i == index);
    SelectedHelper::SelectOnly(leftSelector, index);
}
