/*
 * Shows eight car stats, each as a text and a bar, with a coloured difference when a preview
 * departs from the fitted figures. Everything is drawn by Bind: an UpgradePreviewSignal goes
 * straight to it, while RefreshFromProfile passes the fitted sum as both base and preview, which
 * clears the differences. Enabling the component and changing the active car's equipment both lead
 * to RefreshFromProfile.
 */
#include "game/garage/shops/CarPerformanceInfo.h"

#include "engine/ui/Slider.h"
#include "game/garage/GarageHelpers.h"
#include "game/services/equip/CarPerformanceEquipService.h"

using namespace engine;
using namespace garage;

namespace {

// Only the plus is added here, as a negative number brings its own minus.
std::string Signed(float diff) {
    return (diff > 0 ? "+" : "") + FormatTrimmed(diff, 1);
}

void UpdateStat(const Ref<ui::Text>& label, const Ref<StatSliderUI>& bar, float base, float preview, bool lowIsBetter) {
    const float diff = preview - base;
    // True when the change goes the wanted way: -0.2 with lowIsBetter, or +5 without it. A zero
    // difference also gets a value here, but both uses below rule it out first.
    const bool better = (diff < 0) == lowIsBetter;
    std::string text = FormatTrimmed(preview, 1);
    if (diff != 0) text += fmt::format("  <color=#{}>({})</color>", better ? "00D166" : "FF4D4D", Signed(diff));
    SetText(label, text);
    if (!bar) return;
    // The bar stands at the base value while the text gives the preview; the diff fill shows the
    // distance between them.
    bar->SetValue(base);
    if (diff == 0) return bar->ClearDiff();
    bar->ShowDiff(diff, better);
}

}  // namespace

void StatSliderUI::SetValue(float value) {
    if (baseSlider) baseSlider->SetNormalizedValue(Normalize(value));
}

float StatSliderUI::Normalize(float value) const {
    // An empty or reversed range gives 0 instead of a division by zero.
    return minValue >= maxValue ? 0 : InverseLerp(minValue, maxValue, value);
}

void StatSliderUI::ShowDiff(float diff, bool positive) {
    constexpr float SmallestRange = 0.0001f;
    const Color color = positive ? positiveColor : negativeColor;
    SetShown(diffFill, true);
    Tint(diffFill, color);
    // The fill is the change as a share of the range: -250 on 0 to 1000 fills 0.25. The lower
    // bound on the range prevents division by zero, and changes beyond the range stop at 1.
    if (diffFill) diffFill->fillAmount = Clamp01(std::abs(diff) / std::max(maxValue - minValue, SmallestRange));
    SetShown(diffLabel, true);
    Tint(diffLabel, color);
    SetText(diffLabel, Signed(diff));
}

void StatSliderUI::ClearDiff() {
    if (diffFill) diffFill->fillAmount = 0;
    SetShown(diffFill, false);
    SetText(diffLabel, "");
    SetShown(diffLabel, false);
}

void CarPerformanceInfo::OnEnable() {
    _save = ServiceManager::Find<ISaveService>();
    _equip = ServiceManager::Find<ICarPerformanceEquipService>();
    if (_equip) _equip->Changed.Subscribe(this, &CarPerformanceInfo::OnEquipmentChanged);
    _token = Listen<UpgradePreviewSignal>(this, &CarPerformanceInfo::Bind);
    RefreshFromProfile();
}

void CarPerformanceInfo::OnDisable() {
    if (_equip) _equip->Changed.Unsubscribe(this);
    StopListening(_token);
}

const std::string& CarPerformanceInfo::ActiveCarId() {
    // When the save names no vehicle, the last known id is kept.
    if (_save && !_save->GetActiveVehicle().empty()) _activeCarId = _save->GetActiveVehicle();
    return _activeCarId;
}

CarStats CarPerformanceInfo::FittedStats(const std::string& carId) {
    // The method is static, so it looks the services up itself instead of using the members.
    auto* equip = ServiceManager::Find<ICarPerformanceEquipService>();
    const auto* items = ServiceManager::Find<IItemService>();
    CarStats sum;
    if (carId.empty() || !equip || !items) return sum;
    for (const PerformanceCategory category : EnumValues<PerformanceCategory>()) {
        // A category without a fitted upgrade adds nothing to the sum.
        const auto* upgrade = items->GetAnyAs<CarPerformanceUpgradeTrait>(equip->GetEquippedUpgrade(carId, category));
        if (upgrade) sum = sum + upgrade->statBonus;
    }
    return sum;
}

void CarPerformanceInfo::RefreshFromProfile() {
    const CarStats fitted = FittedStats(ActiveCarId());
    Bind({fitted, fitted});
}

void CarPerformanceInfo::OnEquipmentChanged(const std::string& carId) {
    // While no active car is known, a change to any car causes a refresh.
    if (ActiveCarId().empty() || EqualsIgnoreCase(ActiveCarId(), carId)) RefreshFromProfile();
}

void CarPerformanceInfo::Bind(const UpgradePreviewSignal& s) {
    const auto show = [&s](const Ref<ui::Text>& label, const Ref<StatSliderUI>& bar, float CarStats::*stat) {
        // Comparing the member pointers singles out shift as the stat where a drop counts as
        // better.
        UpdateStat(label, bar, s.baseStats.*stat, s.previewStats.*stat, stat == &CarStats::shift);
    };
    show(kg, kgSlider, &CarStats::mass);
    show(hp, hpSlider, &CarStats::hp);
    show(maxSpeed, maxSpeedSlider, &CarStats::maxSpeed);
    show(dynamics, dynamicsSlider, &CarStats::dynamics);
    show(maneuver, maneuverSlider, &CarStats::maneuver);
    show(braking, brakingSlider, &CarStats::braking);
    show(shift, shiftSlider, &CarStats::shift);
    show(accel, accelSlider, &CarStats::accel);
}
