// The tab that paints the body, the rims, the glass, the callipers and the tyres.
#pragma once

#include "game/classic/menu/customize/CarCustomizeUI.h"

namespace engine::ui {
class RawImage;
}
class FrontRearType;
class Selector;
class SelectorImage;

// Code writes the sliders silently, since one write at a time would pass through a grey and lose the hue.
class CarCustomizeColorPanel : public CustomizeTab {
public:
    std::vector<engine::Ref<SelectedHelper>> selectedHelper;         // by target
    std::vector<engine::Ref<SelectedHelper>> selectedHelperTexture;  // by pattern
    engine::Ref<engine::ui::Slider> hSlider, sSlider, vSlider, uvSlider;
    engine::Ref<engine::ui::Image> sSliderBack1, sSliderBack2, vSliderBlack;
    engine::Ref<engine::ui::RawImage> hueBackground, hueBackground1;  // both optional
    int hueWidth = 285, hueHeight = 90;                               // pixels
    engine::Ref<engine::ui::Text> colorCode, colorCode1;              // both optional
    engine::Ref<engine::Object> rightPanel;                           // for the body only
    engine::Ref<SelectorImage> faceSelector;
    engine::Ref<Selector> meterialTypeSelector;
    engine::Ref<FrontRearType> frontRearTypeSelector;
    engine::Ref<FrontRearType> colorSelectPanel;  // FRONT is the body's first colour and BACK its second

    CustomizeColorType customizeColorType{};
    engine::Color panelColor;  // on the sliders
    // As previewed: the body's two colours, or the front and the rear one.
    engine::Color lastBodyColor1, lastBodyColor2;
    engine::Vec2 UvScale;
    WheelSelectType frontRearType{}, colorSelect{};
    int currentTextureIndex = 0, currentMaterialIndex = 0;

    // Chooses the target, and drops what has not been paid for.
    void SelecterUpdate(int partType);
    void SetPart(CustomizeColorType partType, engine::Color color);
    void SetColorUI() const;
    // Bind this one first: it sets the other two sliders to full.
    void OnChangeHueSlider() const;
    void OnChangeSlider();
    void OnChangeTextureScaleSlider();
    // The pure colour of the swatch's hue; black or white for a grey.
    void ColorButton(const engine::ui::Image& image);
    // A preview that is not priced.
    void SetTexture(int TextureIndex) const;
    void SelectorTexture(int index) const;

    void CaptureState() override;
    void RestoreState() override;
    void OnCreate() override;
    void OnStart() override;

private:
    struct State {
        CustomizeColorType colorType;
        WheelSelectType frontRear, colorSelect;
        engine::Color panelColor, color1, color2;
        int texture, material;
        engine::Vec2 uv;
    };

    void OnOpened() override;
    void PaintHueStrip() const;
    bool HasAxles() const;
    void ShowControls() const;
    void ReadColorsFromCar();
    void ShowLook(int texture, int material);
    void SetChoices(WheelSelectType axle, WheelSelectType bodyColor);
    void Paint(WheelSelectType axle) const;
    void Price() const;
    void OnColorChoice(WheelSelectType choice);
    void OnAxleChoice(WheelSelectType choice);
    void OnMaterial(int index);
    void OnTexture(int index);

    bool sliderSetup = false;  // code is setting the selectors
    std::optional<State> savedState;
};
