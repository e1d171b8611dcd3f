/*
 * Checks the text layout through its public results alone: natural width, the placed glyphs with
 * their colours, the number of lines, and the font size chosen when a box is too small.
 */
#include "engine/ui/text/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

float Width(std::string_view text, const TextStyle& style = {}) {
    return TextLayout(text, style).NaturalWidth();
}

TEST(TextLayout, KernsKeepsLeadingBlanksAndKnowsTurkishLetters) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.5f);
    EXPECT_GT(Width("  A"), Width("A"));
    EXPECT_EQ(Width("111", {.tabularDigits = true}), Width("808", {.tabularDigits = true}));
    for (const Typeface face : {Typeface::Regular, Typeface::Bold, Typeface::Display}) {
        // Twelve two-byte UTF-8 letters must give twelve glyphs, so they are decoded rather than
        // counted by bytes; glyph 0 is a font's missing-character box.
        const PlacedText text = TextLayout("çÇğĞıİöÖşŞüÜ", {.typeface = face}).Place({500, 50});
        EXPECT_EQ(text.glyphs.size(), 12u);
        for (const PlacedGlyph& glyph : text.glyphs) EXPECT_NE(glyph.index, 0u);
    }
}

TEST(TextLayout, WrapsAtBlanksAndShrinksNoFurtherThanItMay) {
    const struct {
        const char* text;
        Vec2 box;
        float minSize;
        int lines;
        bool shrinks, fits;
    } cases[] = {
        {"one two three", {Width("one two three"), 30}, 10, 1, false, true},
        {"one two three", {Width("one two") + 1, 60}, 10, 2, false, true},
        {"one\n\nthree", {500, 100}, 0, 3, false, true},
        {"one two three", {Width("one two three") - 20, 30}, 10, 1, true, true},
        {"unbreakable", {40, 30}, 20, 1, true, false},
        {"", {0, 0}, 0, 1, false, true},
    };
    // The layout starts at size 24 and shrinks when wrapping does not help. In the fourth case the
    // box is 20 too narrow and has no height for a second line; in the fifth even size 20 is too
    // wide for 40, so fits is false.
    for (const auto& one : cases) {
        SCOPED_TRACE(one.text);
        const PlacedText text = TextLayout(one.text, {.size = 24, .minSize = one.minSize}).Place(one.box);
        EXPECT_EQ(text.lineCount, one.lines);
        EXPECT_EQ(text.fontSize < 24, one.shrinks);
        EXPECT_GE(text.fontSize, one.minSize);
        EXPECT_EQ(text.fits, one.fits);
    }
}

TEST(TextLayout, ColourTagsNestAndMalformedOnesShowAsWritten) {
    const auto glyphs = TextLayout("a<color=#FF0000>ş<color=yellow>c</color>d</color>e", {}).Place({500, 50}).glyphs;
    std::vector<std::optional<Color>> colors;
    colors.reserve(glyphs.size());
    for (const PlacedGlyph& glyph : glyphs) colors.push_back(glyph.color);
    // Closing the yellow tag returns to red, not to no colour, so d is red like ş.
    EXPECT_EQ(colors, (std::vector<std::optional<Color>>{{}, Color::Red, Color::Hex(0xFFFF00), Color::Red, {}}));
    EXPECT_EQ(WithoutTags("1 < 2 <color=nonsense> <color=#12"), "1 < 2 <color=nonsense> <color=#12");
}

}  // namespace
