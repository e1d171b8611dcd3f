// The settings screen and its controls. Every change saves the whole record, which applies it at once.
#pragma once

#include "game/classic/core/settings/SettingManager.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

// A row of options, of which one is chosen.
class SettingSelector : public engine::Component {
public:
    std::vector<engine::Ref<SelectedHelper>> selectedHelper;

    int SelectIndex() const { return index; }
    void Select(int option);
    int MaxIndex() const { return static_cast<int>(selectedHelper.size()) - 1; }

private:
    int index = 0;
};

class SettingSlider : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> valueText;
    bool showAsPercent = false;

    float Value() const { return sliderValue; }
    // Without telling the screen.
    void SetValue(float value);
    void OnValueChange();

private:
    void ShowValue() const;

    float sliderValue = 0;
    bool setValue = false;
};

class SettingUI : public engine::Component {
public:
    static inline engine::Ref<SettingUI> Instance;

    std::vector<engine::Ref<SelectedHelper>> leftSelector;  // the tabs
    std::vector<engine::Ref<PanelOpen>> panels;             // one for each
    engine::Ref<SettingSelector> languageSetting;           // optional
    engine::Ref<SettingSelector> graphicSetting;            // four presets, then "custom"
    engine::Ref<SettingSelector> textureSetting, resulationSetting, shadowSetting, renderDistance, postProgressSetting;
    engine::Ref<SettingSelector> controlSetting;
    engine::Ref<SettingSlider> controlSensitivity, masterVolume, musicVolume, carVolume, otherVolume;
    SettingManager::SharedData currentSetting;

    // Collects the controls into the record and saves it.
    void SetSettingPanel();
    // Sets the detail rows to the chosen preset, without saving.
    void GeneralSettingButton();
    void SetCustom();
    void LeftSelect(int index);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { SettingManager::onChangeSettingData.Unsubscribe(this); }

private:
    void LoadControls();

    bool isLoading = false;
};
