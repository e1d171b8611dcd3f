// The paint booth: puts the active car on the stand and gives the fixed-button panel that car's paint, the vinyls
// that the player owns for it and its patterns, marking what the car wears.
#pragma once

#include "game/garage/GarageFwd.h"

class CarPaintUIController;

class PaintBooth : public engine::Component {
public:
    struct Choice {
        engine::Ref<engine::ui::Button> button;
        engine::Ref<engine::ui::Text> label;
        engine::Ref<engine::Object> selected;
    };

    engine::Ref<PreviewAdapter> stand;
    engine::Ref<CarPaintUIController> panel;
    Choice finishes[3], skins[2], noSkin, patterns[2], noPattern;

    // Without a car the panel offers no vinyl and no pattern, and paints nothing.
    void OnStart() override;
    void OnLateUpdate() override;

private:
    static const VinilsTrait* Offer(const Choice& choice, const std::vector<const VinilsTrait*>& vinyls, int index);
    static std::string OfferPattern(const Choice& choice, const CarTrait* car, int index);
};
