// The tabs of tyres and of rims: a list of parts, a choice of axle, and sliders that adjust the chosen axle.
#pragma once

#include "engine/core/Template.h"
#include "game/classic/menu/customize/CarCustomizeUI.h"

class FrontRearType;

// One entry of either list.
class CustomizeBottonItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<LocalizationHelper> locHelper;
    engine::Ref<engine::ui::Image> icon;

    // The position in the list, which is also the part number passed to action.
    int index = 0;
    // Init must set this before a click, since calling an empty std::function throws.
    std::function<void(int)> action;

    void Init(int position, engine::SpritePtr sprite, std::function<void(int)> onClick);
    void ButtonClick() const { action(index); }
};

// Entry 0 of a list reads "STOCK", and the others their label's own word and their number.
void NameListEntry(LocalizationHelper& label, int index);

// The part that both tabs share. It decides when to act and on which sides; a subclass supplies
// the pictures and sliders, and reads or writes the car for one side at a time.
class AxlePartPanel : public CustomizeTab {
public:
    engine::Ref<engine::Object> content;
    engine::Template tireItem;
    engine::Ref<FrontRearType> frontRearType;

    // In the order of the entries, so that a part's number finds its own mark.
    std::vector<engine::Ref<SelectedHelper>> selectedHelper;
    // The axles that clicks and sliders act on.
    WheelSelectType type{};
    // The part previewed last, which starts as the one fitted in front whenever the tab opens.
    int currentIndex = 0;

    void ButtonClick(int index);
    void OnChangeSlider();
    // Builds the list, the first time.
    void AddCustomizeItem();

    void CaptureState() override;
    void RestoreState() override;
    void OnCreate() override;

protected:
    // One axle at a time: a choice of BOTH becomes two calls, one for each side.
    enum class Side { Front, Rear };

    explicit AxlePartPanel(CustomizePartType partType) : partType(partType) {}

    virtual std::vector<engine::SpritePtr> Pictures() const = 0;
    virtual int FittedInFront() const = 0;
    virtual void Preview(Side side, int index) const = 0;
    // Must keep the same order on each call, because values are saved and set by position.
    virtual std::vector<engine::Ref<engine::ui::Slider>> Sliders() const = 0;
    // The car's values, in the order of the sliders.
    virtual std::vector<float> Adjustments(Side side) const = 0;
    // Writes the sliders' present values to one side of the car.
    virtual void ApplySliders(Side side) const = 0;

private:
    void OnOpened() override;
    void OnAxleChange(WheelSelectType choice);
    std::vector<Side> ChosenSides() const;
    std::vector<float> SliderValues() const;
    void SetSliders(const std::vector<float>& values) const;

    // Fixed by the subclass, and tells SetPartBuy which kind of part the index belongs to.
    const CustomizePartType partType;
    // True once the list has been built; later openings keep its entries.
    bool ButtonOk = false;
    // Set by CaptureState and cleared by RestoreState, so the saved fields below count only while
    // it is true.
    bool hasSavedState = false;
    int savedIndex = 0;
    WheelSelectType savedType{};
    std::vector<float> savedValues;
};

// Two of its sliders change the car's look and the other two its profile.
class CarCustomizeWheel : public AxlePartPanel {
public:
    using WheelSelectType = ::WheelSelectType;

    engine::Ref<engine::ui::Slider> wheelOffset, wheelCamber, wheelHeight, wheelSize;

    CarCustomizeWheel() : AxlePartPanel(CustomizePartType::WHEEL) {}

private:
    std::vector<engine::SpritePtr> Pictures() const override;
    int FittedInFront() const override;
    void Preview(Side side, int index) const override;
    std::vector<engine::Ref<engine::ui::Slider>> Sliders() const override {
        return {wheelOffset, wheelCamber, wheelHeight, wheelSize};
    }
    std::vector<float> Adjustments(Side side) const override;
    void ApplySliders(Side side) const override;
    // The rim tab leaves the profile alone, so only this one has it to reset.
    void OnClosed() override;
};

class CarCustomizeRim : public AxlePartPanel {
public:
    engine::Ref<engine::ui::Slider> rimSize, rimOffset;

    CarCustomizeRim() : AxlePartPanel(CustomizePartType::RIM) {}

private:
    std::vector<engine::SpritePtr> Pictures() const override;
    int FittedInFront() const override;
    void Preview(Side side, int index) const override;
    std::vector<engine::Ref<engine::ui::Slider>> Sliders() const override { return {rimSize, rimOffset}; }
    std::vector<float> Adjustments(Side side) const override;
    void ApplySliders(Side side) const override;
};
