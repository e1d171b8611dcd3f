// The tab of vinyls, and its entries.
#pragma once

#include "engine/core/Template.h"
#include "game/classic/menu/customize/CarCustomizeUI.h"

class CarCustomizeVinils : public CustomizeTab {
public:
    engine::Ref<engine::Object> content;
    engine::Template vinilsItem;

    std::vector<engine::Ref<SelectedHelper>> selectedHelper;
    int currentIndex = 0, savedIndex = -1;

    void ButtonClick(int index);
    // Lists those of the car's base type, in place of the earlier ones.
    void AddVinilsItem(const engine::Object& car);

    void CaptureState() override { savedIndex = currentIndex; }
    void RestoreState() override;

private:
    void OnOpened() override;
};

// An entry without a picture.
class WheelItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<LocalizationHelper> locHelper;

    int index = 0;
    engine::Ref<CarCustomizeVinils> customizeVinils;

    void SetVinil(int position, CarCustomizeVinils& panel);
    void ButtonClick() const { customizeVinils->ButtonClick(index); }
};

class VinilsItem : public WheelItem {
public:
    engine::Ref<engine::ui::Image> image;

    void SetVinil(int position, engine::SpritePtr sprite, CarCustomizeVinils& panel);
};
