// Five sliders that shape the wheels of the car on the floor. They work from an Init until it is disabled.
#pragma once

#include "game/garage/GarageFwd.h"
#include "game/loadout/wheels/WheelTuningSave.h"
#include "game/services/equip/RimSave.h"

class CarWheelTuningApplier;

class WheelTuningUIBinder : public engine::Component {
public:
    engine::Ref<CarWheelTuningApplier> applier;
    engine::Ref<engine::ui::Slider> sizeSlider, widthSlider, thirdSlider, camberSlider, offsetSlider;
    engine::Ref<AxleModeSelectorUI> modeSelector;
    bool saveOnChange = true;

    void Init(const engine::Ref<CarWheelTuningApplier>& appl);

    void OnDisable() override;

private:
    struct Control {
        engine::Ref<engine::ui::Slider> slider;
        WheelTuningSave::Value value;
    };

    // Those that are set.
    std::vector<Control> Controls() const;
    void UnhookSliders();
    void OnSliderChanged(WheelTuningSave::Value which, float value);
    void OnAxleModeChanged(AxleMode mode);
    void RefreshSlidersFromCurrentMode();

    AxleMode _mode = AxleMode::All;
};
