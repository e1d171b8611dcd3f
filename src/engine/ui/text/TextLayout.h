// Breaks a text with <color> tags into lines and places its glyphs in a box.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/text/TextStyle.h"

namespace engine::ui {

struct PlacedGlyph {
    unsigned index = 0;
    Vec2 pen;                    // on the baseline, from the box's lower left corner
    std::optional<Color> color;  // set inside a colour tag
};

struct PlacedText {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0.0f;  // after shrinking
    int lineCount = 0;
    bool fits = true;
};

// The text as it reads on screen.
std::string WithoutTags(std::string_view markup);

class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view markup, const TextStyle& style);

    // At the style's full size: the longest line before wrapping, and the height once wrapped to `width`.
    float NaturalWidth() const;
    float HeightFor(float width) const;
    // The least width in which it can be set: that of its widest word (or line, if it does not wrap) at the size to
    // which it may shrink.
    float LeastWidth() const;

    PlacedText Place(Vec2 box) const;

private:
    enum class Kind { Ink, Blank, LineBreak };

    // Lengths are in em.
    struct Glyph {
        unsigned index = 0;
        Kind kind = Kind::Ink;
        float advance = 0.0f;
        Vec2 offset;
        std::optional<Color> color;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
    };

    std::vector<Line> BreakLines(float maxWidth) const;
    bool Fits(Vec2 box, float fontSize) const;
    float FittingSize(Vec2 box) const;

    TextStyle style;
    std::vector<Glyph> glyphs;
};

}  // namespace engine::ui
