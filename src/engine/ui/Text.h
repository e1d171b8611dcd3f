// Draws UTF-8 text, with line breaks and <color=#RRGGBB> or <color=yellow> tags, in its rectangle.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

// Nothing is shaped until the text is measured or drawn, so writing it every frame is cheap.
class Text : public Graphic {
public:
    TextStyle style;
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};  // of a copy drawn just below, for text over the 3D scene

    const std::string& GetText() const { return text; }
    void SetText(std::string_view markup);

    float PreferredWidth() const;
    float PreferredHeight() const;
    float LeastWidth() const;
    // The glyphs as they are set in the present rectangle.
    const PlacedText& Placed() const;

    void Paint(Painter& painter) const override;

private:
    const TextLayout& Shaped() const;

    std::string text;

    mutable std::optional<TextLayout> shaped;
    mutable TextStyle shapedStyle;
    mutable std::optional<PlacedText> placed;
    mutable Vec2 placedBox;
};

}  // namespace engine::ui
