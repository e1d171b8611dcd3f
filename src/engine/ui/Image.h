// Draws a sprite, or without one a plain shape, in its rectangle.
#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class Fill { None, Horizontal, Vertical, Radial };

class Image : public Graphic {
public:
    SpritePtr sprite;  // sliced when it has a border, at one unit a pixel
    bool keepAspect = false;
    bool hideWithoutSprite = false;

    Fill fill = Fill::None;       // from the left, from the bottom, or clockwise
    float fillAmount = 1.0f;      // 0..1
    float fillStartAngle = 0.0f;  // degrees clockwise from the top

    float cornerRadius = 0.0f;  // units; half the size or more gives a pill or a circle
    float slant = 0.0f;         // units to the right per unit of height
    float softness = 0.0f;      // units over which the edge fades, for shadows and glows

    // Multiplies the colour at the bottom edge, or at the right one, for a gradient that follows any tint.
    Color shade{1.0f, 1.0f, 1.0f, 1.0f};
    bool shadeSideways = false;

    float outlineWidth = 0.0f;  // units, inside the edge
    Color outlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool hollow = false;  // nothing but the outline, which then takes `color`

    void Paint(Painter& painter) const override;

private:
    Rect DrawnArea() const;
    void PaintWhole(Painter& painter, const Rect& area) const;
    void PaintStraightFill(Painter& painter, const Rect& area) const;
    void PaintRadialFill(Painter& painter, const Rect& area) const;
};

// Stretches a whole texture, usually one that code writes, over its rectangle.
class RawImage : public Graphic {
public:
    TexturePtr texture;
    Rect uvRect{{0.0f, 0.0f}, {1.0f, 1.0f}};
    float cornerRadius = 0.0f;  // units

    void Paint(Painter& painter) const override;
};

// A white icon of the Material icon font, such as "settings", crisp at any size in an Image. An unknown name is logged.
SpritePtr IconSprite(std::string_view name);
// Lets data name them too: Sprite::Find("icon/settings").
void RegisterIconSprites();

}  // namespace engine::ui
