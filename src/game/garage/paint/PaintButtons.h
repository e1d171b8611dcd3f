// Buttons that put a fixed colour on the car.
#pragma once

#include "game/garage/GarageFwd.h"

class CarPaintScreenController;
class HSVColorPickerUI;

// Goes through the screen, or without one through the picker.
class PaintPresetButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;  // its own when unset
    engine::Ref<HSVColorPickerUI> picker;
    engine::Ref<CarPaintScreenController> screen;
    engine::Color presetColor = engine::Color::Red;
    engine::Ref<engine::ui::Graphic> previewGraphic;

    void OnCreate() override;

private:
    void OnClick();
};

// Finds the paint screen by itself, and may paint the car directly where there is none.
class DirectCarColorButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;  // its own when unset
    engine::Ref<CarColorApplier> applier;    // the previewed car's when unset
    engine::Ref<CarPaintScreenController> screenController;
    bool allowDirectFallback = false;
    std::string paintChannel = "Color";
    engine::Color color = engine::Color::Red;
    bool saveNow = false;

    void OnCreate() override;

private:
    void FindScreen();
    void OnClick();
};

// Describes a texture preset; pressing it changes nothing.
class TexturePresetButton : public engine::Component {
public:
    enum class PresetType { Skin, Face };

    engine::Ref<engine::ui::Button> button;
    engine::Ref<CarPaintScreenController> screen;
    PresetType presetType = PresetType::Skin;
    const Talvoric::Service::Item::TextureTrait* textureTrait = nullptr;
};

// Marks the button of a paint profile.
class PaintProfileButtonTag : public engine::Component {};
