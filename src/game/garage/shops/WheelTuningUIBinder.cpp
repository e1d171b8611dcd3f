/*
 * Ties up to five sliders to the saved wheel tuning, for the front axle, the rear axle or both.
 * Init hooks the sliders and the mode selector; from then on a moved slider writes to the applier,
 * and a change of mode reads the saved values back into the sliders.
 */
#include "game/garage/shops/WheelTuningUIBinder.h"

#include "engine/ui/Slider.h"
#include "game/garage/GarageHelpers.h"
#include "game/garage/shops/AxleModeSelectorUI.h"
#include "game/loadout/wheels/CarWheelTuningApplier.h"

using namespace engine;
using namespace garage;

// Pairs each slider with the tuning field it edits. Sliders that are not assigned are dropped, so
// callers use control.slider without a check.
std::vector<WheelTuningUIBinder::Control> WheelTuningUIBinder::Controls() const {
    using Tuning = WheelTuningSave::Tuning;
    std::vector<Control> controls{{sizeSlider, &Tuning::size01},
                                  {widthSlider, &Tuning::width01},
                                  {thirdSlider, &Tuning::third01},
                                  {camberSlider, &Tuning::camber01},
                                  {offsetSlider, &Tuning::offset01}};
    std::erase_if(controls, [](const Control& control) { return !control.slider; });
    return controls;
}

void WheelTuningUIBinder::Init(const Ref<CarWheelTuningApplier>& appl) {
    // Hooks from an earlier Init go first, or one move would be handled twice. A null applier
    // leaves the sliders unhooked.
    UnhookSliders();
    applier = appl;
    if (!applier) return;
    for (const Control& control : Controls()) {
        control.slider->onValueChanged.Add(this,
                                           [this, which = control.value](float to) { OnSliderChanged(which, to); });
    }
    if (modeSelector) {
        modeSelector->Notify(this, &WheelTuningUIBinder::OnAxleModeChanged);
        _mode = modeSelector->CurrentMode();
    }
    RefreshSlidersFromCurrentMode();
}

void WheelTuningUIBinder::OnDisable() {
    if (modeSelector) modeSelector->Changed.Unsubscribe(this);
    UnhookSliders();
}

void WheelTuningUIBinder::UnhookSliders() {
    for (const Control& control : Controls()) control.slider->onValueChanged.Remove(this);
}

void WheelTuningUIBinder::OnSliderChanged(WheelTuningSave::Value which, float value) {
    if (!applier) return;
    if (_mode != AxleMode::Rear) applier->SetValue(WheelAxle::Front, which, value, saveOnChange);
    if (_mode != AxleMode::Front) applier->SetValue(WheelAxle::Rear, which, value, saveOnChange);
}

void WheelTuningUIBinder::OnAxleModeChanged(AxleMode mode) {
    _mode = mode;
    RefreshSlidersFromCurrentMode();
}

// With both axles chosen, a slider shows their mean.
void WheelTuningUIBinder::RefreshSlidersFromCurrentMode() {
    if (!applier) return;
    // A single axle is read into both, so a equals b; with All, first is the front and second the
    // rear.
    const auto first = applier->Saved(_mode == AxleMode::Rear ? WheelAxle::Rear : WheelAxle::Front);
    const auto second = applier->Saved(_mode == AxleMode::Front ? WheelAxle::Front : WheelAxle::Rear);
    for (const auto& [slider, value] : Controls()) {
        const float a = first.*value, b = second.*value;
        // Set silently, since a change event would write the mean to both axles. Values of 0.2 and
        // 0.6 show as 0.4.
        slider->SetValueSilently(Approximately(a, b) ? a : (a + b) / 2);
    }
}
