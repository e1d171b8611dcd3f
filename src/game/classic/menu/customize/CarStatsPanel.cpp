/*
 * Shows the figures of the car that SceneCarLoader announced last and colours the changes a
 * previewed profile would bring. OnReadyCar stores the car's components, which the other methods
 * read, so a car has to be announced before any of them is called. Show fills in the plain values
 * and hides the differences; SetSubtract then lays a preview over them.
 */
#include "game/classic/menu/customize/CarStatsPanel.h"

#include "engine/ui/Text.h"
#include "game/classic/core/widgets/StatSlider.h"
#include "game/classic/menu/ItemDisplay.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "game/vehicle/loading/CarDatas.h"
#include "game/vehicle/loading/SceneCarLoader.h"

using namespace engine;

void CarStatsPanel::OnCreate() {
    SceneCarLoader::OnReadyCar.Subscribe(this, &CarStatsPanel::OnReadyCar);
}

void CarStatsPanel::OnReadyCar(Object& car) {
    cpp = car.Get<CarProfileManager>();
    carDatas = car.Get<CarDatas>();
    // A special car is shown with its current profile, other cars with their default one.
    if (carDatas->data.isSpecialCar) return SetPanel();
    SetDefault();
}

void CarStatsPanel::SetPanel() const {
    Show(cpp->currentCarProfile);
}

void CarStatsPanel::SetDefault() const {
    Show(*cpp->currentCarProfileDefault);
}

void CarStatsPanel::Show(const CarPhysicsProfile& profile) const {
    carName->SetText(carDatas->data.carName());
    dynamicsSlider->SetValue(profile.Dynamic());
    brakingSlider->SetValue(profile.breakingTorque);
    shiftSlider->SetValue(profile.shiftDuration);
    accSlider->SetValue(profile.Acceleration());
    driveType->SetText(profile.GetDriveType());
    ShowAmount(*mass, profile.mass);
    ShowAmount(*power, profile.maxPower);
    ShowAmount(*maxSpeed, TruncateToInt(profile.TopSpeed()));
    // Differences left from an earlier preview belong to other figures, so they go off with each
    // new display.
    for (const auto& text : {massDiff, powerDiff, maxSpeedDiff}) text->SetEnabled(false);
}

void CarStatsPanel::SetSubtract(const CarPhysicsProfile& carPhysicsProfile) const {
    const CarPhysicsProfile &preview = carPhysicsProfile, &current = cpp->currentCarProfile;
    // The sliders receive the previewed value itself, while the texts below receive preview minus
    // current.
    dynamicsSlider->Subtract(preview.Dynamic());
    brakingSlider->Subtract(preview.breakingTorque);
    shiftSlider->Subtract(preview.shiftDuration);
    accSlider->Subtract(preview.Acceleration());
    ShowDifference(*powerDiff, static_cast<float>(preview.maxPower - current.maxPower), Better::More);
    ShowDifference(*massDiff, static_cast<float>(preview.mass - current.mass), Better::Less);
    ShowDifference(*maxSpeedDiff, preview.TopSpeed() - current.TopSpeed(), Better::More);
}

void CarStatsPanel::ShowDifference(ui::Text& text, float difference, Better better) const {
    text.SetEnabled(difference != 0);
    text.SetText((difference > 0 ? "+" : "-") + std::to_string(TruncateToInt(std::abs(difference))));
    // Less mass is a gain: from 1200 to 1150 the difference is -50, both comparisons are false,
    // and the text "-50" gets pozitifeColor. With +50 they differ and it gets negatifeColor.
    text.color = (difference > 0) == (better == Better::More) ? pozitifeColor : negatifeColor;
}
