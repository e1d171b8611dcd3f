/*
 * Draws text from two cached stages: the shaped text, which depends on markup and style, and the
 * placed glyphs, which also depend on the box. Both are made on demand by the const queries, so
 * changing the text costs little until it is measured or drawn.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"

namespace engine::ui {

void Text::SetText(std::string_view markup) {
    if (text == markup) return;
    text = markup;
    shaped.reset();
    if (!IsActiveAndEnabled()) return;
    // Layout is redone only where a size depends on the text.
    if (Get<ContentFitter>()) InvalidateLayout(rect());
    RectTransform* holder = rect().Parent();
    if (const auto element = holder ? holder->Get<LayoutElement>() : nullptr; element && element->roomForTexts) {
        InvalidateLayout(*holder);
    }
}

float Text::PreferredWidth() const {
    return Shaped().NaturalWidth();
}

float Text::LeastWidth() const {
    return Shaped().LeastWidth();
}

float Text::PreferredHeight() const {
    return Shaped().HeightFor(rect().Width());
}

const PlacedText& Text::Placed() const {
    // Must come first, as it drops the placed glyphs when text or style has changed.
    const TextLayout& layout = Shaped();
    if (!placed || placedBox != rect().Size()) {
        placedBox = rect().Size();
        placed = layout.Place(placedBox);
    }
    return *placed;
}

void Text::Paint(Painter& painter) const {
    constexpr float ShadowDrop = 0.06f;  // em
    if (text.empty() || color.a <= 0.0f) return;
    const PlacedText& glyphs = Placed();
    const Vec2 origin = rect().LocalRect().min;
    if (shadowColor.a > 0.0f) {
        // At font size 50 the shadow lies 1.5 to the right and 3 down.
        const Vec2 offset = Vec2{0.5f, -1.0f} * ShadowDrop * glyphs.fontSize;
        // Drawn before the text to lie beneath it, and fades along with it.
        painter.DrawText(glyphs, style.typeface, origin + offset, shadowColor.WithAlpha(shadowColor.a * color.a), true);
    }
    painter.DrawText(glyphs, style.typeface, origin, color, false);
}

const TextLayout& Text::Shaped() const {
    if (!shaped || shapedStyle != style) {
        shaped.emplace(text, style);
        shapedStyle = style;
        placed.reset();
    }
    return *shaped;
}

}  // namespace engine::ui
