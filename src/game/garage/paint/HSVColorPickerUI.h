// A colour picker of three sliders over generated gradients. Its colours are always opaque.
#pragma once

#include "engine/render/Texture.h"
#include "game/garage/GarageFwd.h"

namespace engine {
class Camera;
}

class HSVSliderBackground : public engine::Component {
public:
    enum class Mode { Saturation, Light };

    engine::Ref<engine::ui::RawImage> targetImage;  // its own when unset
    Mode mode = Mode::Saturation;
    int width = 128, height = 1;  // pixels

    void SetHSV(float h, float s, float v);

    void OnCreate() override { Apply(); }

private:
    void Apply();

    engine::TexturePtr _tex;
    float _h = 0, _s = 1, _v = 1;
};

class HSVColorPickerUI : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> hueSlider, saturationSlider, lightSlider;
    engine::Ref<engine::ui::Graphic> previewGraphic;
    engine::Ref<HSVSliderBackground> saturationBackground, lightBackground;
    engine::Ref<engine::ui::RawImage> hueBackground;
    int hueWidth = 512, hueHeight = 16;  // pixels
    float h = 0, s = 1, v = 1;
    bool boostSaturationWhenHueChanges = true;  // a hue would not show on a grey
    float lowSaturationThreshold = 0.01f;
    // Also raised once with the starting colour, when it is created.
    engine::Event<engine::Color> OnColorChanged;

    // True while it announces its starting colour, which nobody chose.
    bool IsStartingUp() const { return startingUp; }
    void SetColor(engine::Color c);
    void SetColorWithoutNotify(engine::Color c);
    void HandleHuePointer(engine::Vec2 screenPos);
    void HandleSVPointer(const engine::Ref<engine::ui::RectTransform>& svRect, engine::Vec2 screenPos);

    void OnCreate() override;

private:
    void BuildHueTexture();
    void SetHue(float hue);
    void SetShade(float saturation, float value);
    void PushHSVToUI();
    void Announce();

    engine::TexturePtr _hueTex;
    bool startingUp = false;
};

// Only names a picker and a camera, for a scene that binds a saturation and value square to them.
class SVPanelForwarder : public engine::Component {
public:
    engine::Ref<HSVColorPickerUI> picker;
    engine::Ref<engine::Camera> uiCamera;
};
