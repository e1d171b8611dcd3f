/*
 * Runs the tyre and rim tabs through one base class, which keeps the chosen part and axle, while
 * the subclasses read and write the car. A click or a change of axle ends in ButtonClick, which
 * passes the part to the buy button's set-up and previews it. Moving a slider goes through
 * OnChangeSlider and adjusts the chosen axles without changing the part. ChosenSides turns the
 * choice of axle into the sides to work on.
 */
#include "game/classic/menu/customize/AxlePartPanels.h"

#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/classic/core/records/CarCustomizeUISetting.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/classic/menu/customize/FrontRearType.h"
#include "game/classic/menu/shell/MainMenuCameraManager.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "game/vehicle/look/CarCustomize.h"

using namespace engine;

void NameListEntry(LocalizationHelper& label, int index) {
    if (index == 0) label.SetKey("STOCK");
    label.SetCombineText(index == 0 ? "" : " " + std::to_string(index));
}

void CustomizeBottonItem::Init(int position, SpritePtr sprite, std::function<void(int)> onClick) {
    index = position;
    action = std::move(onClick);
    icon->sprite = std::move(sprite);
    NameListEntry(*locHelper, index);
}

void AxlePartPanel::OnCreate() {
    CustomizeTab::OnCreate();
    frontRearType->OnSelectChange.Subscribe(this, &AxlePartPanel::OnAxleChange);
}

// The front part is previewed on both axles.
void AxlePartPanel::OnOpened() {
    // The index and the list are ready before the axle is chosen, because OnAxleChange previews
    // currentIndex and marks its entry.
    currentIndex = FittedInFront();
    AddCustomizeItem();
    frontRearType->SetType(WheelSelectType::BOTH);
    MainMenuCameraManager::Instance->SetCameraPoseCar(MainMenuCameraManager::FrontWheelPose);
}

void AxlePartPanel::AddCustomizeItem() {
    if (std::exchange(ButtonOk, true)) return;
    content->DestroyChildren();
    for (const SpritePtr& picture : Pictures()) {
        Object& entry = Instantiate(tireItem, *content);
        // The count before the push is the entry's position, so the first entry gets 0.
        entry.Get<CustomizeBottonItem>()->Init(Count(selectedHelper), picture,
                                               [this](int index) { ButtonClick(index); });
        selectedHelper.push_back(entry.Get<SelectedHelper>());
    }
}

std::vector<AxlePartPanel::Side> AxlePartPanel::ChosenSides() const {
    // The front comes first, and OnAxleChange relies on it: for BOTH the sliders show the front's
    // values.
    if (type == WheelSelectType::BOTH) return {Side::Front, Side::Rear};
    return {type == WheelSelectType::FRONT ? Side::Front : Side::Rear};
}

void AxlePartPanel::OnAxleChange(WheelSelectType choice) {
    type = choice;
    // Set silently, since these values are read from the car and are not an edit to write back to
    // it.
    SetSliders(Adjustments(ChosenSides().front()));
    ButtonClick(currentIndex);
}

void AxlePartPanel::ButtonClick(int index) {
    currentIndex = index;
    Customizer().SetPartBuy(partType, index, type);
    // For BOTH the same part goes on each axle.
    for (const Side side : ChosenSides()) Preview(side, index);
    SelectedHelper::SelectOnly(selectedHelper, index);
}

void AxlePartPanel::OnChangeSlider() {
    Customizer().changeSlider = true;
    Customizer().SetPartBuy(partType, currentIndex, type);
    // With BOTH chosen, one set of slider values is written to the front and the rear alike.
    for (const Side side : ChosenSides()) ApplySliders(side);
}

std::vector<float> AxlePartPanel::SliderValues() const {
    std::vector<float> values;
    for (const auto& slider : Sliders()) values.push_back(slider->Value());
    return values;
}

void AxlePartPanel::SetSliders(const std::vector<float>& values) const {
    const auto sliders = Sliders();
    // The two lists are paired by position, so values needs at least one number for each slider.
    for (int i = 0; i < Count(sliders); ++i) sliders[i]->SetValueSilently(values[i]);
}

void AxlePartPanel::CaptureState() {
    hasSavedState = true;
    savedIndex = currentIndex;
    savedType = type;
    savedValues = SliderValues();
}

void AxlePartPanel::RestoreState() {
    // A captured state is used once; a second call without a new capture does nothing.
    if (!std::exchange(hasSavedState, false)) return;
    // The axle comes first because choosing it reloads the sliders from the car and previews the
    // current part. The saved part follows, and the saved slider values come last so that nothing
    // overwrites them.
    frontRearType->SetType(savedType);
    ButtonClick(savedIndex);
    // Equal values need no write, and leaving here keeps changeSlider from being set by a restore
    // that adjusted nothing.
    if (SliderValues() == savedValues) return;
    SetSliders(savedValues);
    OnChangeSlider();
}

// The last picture is a spare.
std::vector<SpritePtr> CarCustomizeWheel::Pictures() const {
    // A copy, so dropping the last picture leaves the shared setting whole. Seven pictures make
    // entries 0 to 6 - 1 = 5.
    std::vector<SpritePtr> pictures = Customizer().UISetting->wheelsSprite;
    if (!pictures.empty()) pictures.pop_back();
    return pictures;
}

int CarCustomizeWheel::FittedInFront() const {
    return Look().WheelTypeFront();
}

void CarCustomizeWheel::Preview(Side side, int index) const {
    if (side == Side::Front) return Look().SetWheelTypeFront(index);
    Look().SetWheelTypeBack(index);
}

std::vector<float> CarCustomizeWheel::Adjustments(Side side) const {
    // The offset and camber belong to the car's look, but the height and size to its profile. The
    // order must match Sliders().
    const CarProfileManager& tuning = *Customizer().carProfileManager;
    if (side == Side::Front) {
        return {Look().FrontWheelOffset(), Look().FrontWheelCamber(), tuning.FrontWheelHeight(),
                tuning.FrontWheelSize()};
    }
    return {Look().RearWheelOffset(), Look().RearWheelCamber(), tuning.BackWheelHeight(), tuning.BackWheelSize()};
}

void CarCustomizeWheel::ApplySliders(Side side) const {
    CarProfileManager& tuning = *Customizer().carProfileManager;
    if (side == Side::Front) {
        Look().SetFrontWheelOffset(wheelOffset->Value());
        Look().SetFrontWheelCamber(wheelCamber->Value());
        tuning.SetFrontWheelHeight(wheelHeight->Value());
        tuning.SetFrontWheelSize(wheelSize->Value());
    } else {
        Look().SetRearWheelOffset(wheelOffset->Value());
        Look().SetRearWheelCamber(wheelCamber->Value());
        tuning.SetBackWheelHeight(wheelHeight->Value());
        tuning.SetBackWheelSize(wheelSize->Value());
    }
}

void CarCustomizeWheel::OnClosed() {
    // Closing the tab resets the profile, which holds the height and size that the sliders change.
    Customizer().carProfileManager->SetDefault();
}

std::vector<SpritePtr> CarCustomizeRim::Pictures() const {
    return Customizer().UISetting->rimsSprite;
}

int CarCustomizeRim::FittedInFront() const {
    return Look().RimsTypeFront();
}

void CarCustomizeRim::Preview(Side side, int index) const {
    if (side == Side::Front) return Look().SetRimsTypeFront(index);
    Look().SetRimsTypeBack(index);
}

std::vector<float> CarCustomizeRim::Adjustments(Side side) const {
    // Size before offset, as in Sliders().
    if (side == Side::Front) return {Look().RimSizeFront(), Look().RimOffsetFront()};
    return {Look().RimSizeBack(), Look().RimOffsetBack()};
}

void CarCustomizeRim::ApplySliders(Side side) const {
    if (side == Side::Front) {
        Look().SetRimSizeFront(rimSize->Value());
        Look().SetRimOffsetFront(rimOffset->Value());
    } else {
        Look().SetRimSizeBack(rimSize->Value());
        Look().SetRimOffsetBack(rimOffset->Value());
    }
}
