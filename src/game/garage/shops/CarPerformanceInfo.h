// The eight figures of the active car, summed from its fitted upgrades; an upgrade preview shows what it would change.
#pragma once

#include "game/garage/GarageFwd.h"

class StatSliderUI : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> baseSlider;
    engine::Ref<engine::ui::Image> diffFill;
    engine::Ref<engine::ui::Text> diffLabel;
    float minValue = 0, maxValue = 1000;
    engine::Color positiveColor = engine::Color::Green, negativeColor = engine::Color::Red;

    void SetValue(float value);
    float Normalize(float value) const;
    void ShowDiff(float diff, bool positive);
    void ClearDiff();
};

class CarPerformanceInfo : public engine::Component {
public:
    using CarStats = Talvoric::Service::Signal::CarStats;

    engine::Ref<engine::ui::Text> kg, hp, maxSpeed, dynamics, maneuver, braking, shift, accel;
    engine::Ref<StatSliderUI> kgSlider, hpSlider, maxSpeedSlider, dynamicsSlider, maneuverSlider, brakingSlider,
        shiftSlider, accelSlider;

    // The sum of the upgrades fitted to the car; the car's own figures are not in it.
    static CarStats FittedStats(const std::string& carId);

    void Bind(const Talvoric::Service::Signal::UpgradePreviewSignal& s);
    void RefreshFromProfile();
    void OnEquipmentChanged(const std::string& carId);

    void OnEnable() override;
    void OnDisable() override;

private:
    const std::string& ActiveCarId();

    ISaveService* _save = nullptr;
    ICarPerformanceEquipService* _equip = nullptr;
    SubscriptionToken _token;
    std::string _activeCarId;
};
