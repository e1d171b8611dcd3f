// Swaps a button's picture while it is pressed, or toggles it with each press.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Pointer.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

class ButtonChangeSprite : public engine::Component, public engine::ui::PressHandler {
public:
    engine::Ref<engine::ui::Image> image;
    engine::SpritePtr normalSprite, pressedSprite;  // both optional
    engine::Ref<engine::Object> OnObj;              // optional, shown along with the pressed picture
    bool toogle = false;
    bool lastStatus = false;

    void OnDown();
    void OnUp();

    void OnPointerDown(const engine::ui::PointerEvent&) override { OnDown(); }
    void OnPointerUp(const engine::ui::PointerEvent&) override { OnUp(); }

private:
    void Show(bool pressed) const;
};
