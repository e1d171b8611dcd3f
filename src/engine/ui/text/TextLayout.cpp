/*
 * Strips the colour tags, shapes the plain text once in em, and from then on only breaks and
 * scales the stored glyphs. Since nothing is shaped again, trying another width or font size costs
 * just a pass over them. BreakLines serves every measurement as well as Place, so a measured box
 * and the final setting break alike. Widths are divided by the font size on the way in and
 * multiplied by it on the way out.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/text/Font.h"

namespace engine::ui {
namespace {

constexpr float CapHeight = 0.727f;  // em; lines are centred on their capitals
constexpr float Slack = 1e-3f;       // em; a box measured for its text must not wrap it by rounding
constexpr float ShrinkStep = 0.95f;

struct ColorChange {
    std::size_t firstByte = 0;
    std::optional<Color> color;
};

struct ParsedText {
    std::string plain;
    std::vector<ColorChange> changes;
};

// Anything that is not a well-formed colour tag is shown as it stands.
ParsedText Parse(std::string_view markup) {
    constexpr std::string_view Open = "<color=";
    constexpr std::string_view Close = "</color>";
    ParsedText parsed;
    // The bottom entry stands for no tag and is never popped, so back() always exists; a stray
    // closing tag is taken out and changes nothing. "a<color=yellow>b</color>c" gives "abc" with
    // changes at byte 1 to yellow and at byte 2 to none.
    std::vector<std::optional<Color>> nesting{std::nullopt};
    while (!markup.empty()) {
        const std::size_t end = markup.starts_with(Open) ? markup.find('>') : markup.npos;
        const auto opened =
            end == markup.npos ? std::nullopt : Color::Parse(markup.substr(Open.size(), end - Open.size()));
        if (opened) {
            nesting.push_back(opened);
            markup.remove_prefix(end + 1);
        } else if (markup.starts_with(Close)) {
            if (nesting.size() > 1) nesting.pop_back();
            markup.remove_prefix(Close.size());
        } else {
            // Copying one byte at a time keeps UTF-8 intact, since '<' never occurs inside a
            // longer sequence.
            parsed.plain += markup.front();
            markup.remove_prefix(1);
            continue;
        }
        parsed.changes.push_back({parsed.plain.size(), nesting.back()});
    }
    return parsed;
}

}  // namespace

std::string WithoutTags(std::string_view markup) {
    return Parse(markup).plain;
}

TextLayout::TextLayout(std::string_view markup, const TextStyle& style) : style(style) {
    const ParsedText parsed = Parse(markup);
    auto change = parsed.changes.begin();
    std::optional<Color> color;
    for (const ShapedGlyph& shaped : Font::Of(style.typeface).Shape(parsed.plain, style.tabularDigits)) {
        // Glyphs come in text order, so one pass over the changes is enough. Where several share a
        // byte the last one wins, and a ligature takes the colour in force at its first letter.
        for (; change != parsed.changes.end() && change->firstByte <= shaped.firstByte; ++change) color = change->color;
        const char letter = parsed.plain[shaped.firstByte];
        const Kind kind = letter == '\n' ? Kind::LineBreak : letter == ' ' || letter == '\t' ? Kind::Blank : Kind::Ink;
        glyphs.push_back(
            {shaped.index, kind, shaped.advance + style.letterSpacing, {shaped.offsetX, shaped.offsetY}, color});
    }
}

// Lines break at blanks only: a word longer than the line overflows, which makes a shrinking text shrink.
std::vector<TextLayout::Line> TextLayout::BreakLines(float maxWidth) const {
    // `upToBlank` is the line as it would end at the latest blank, and `wordWidth` what has been
    // added since. With advances of 0.5 and a width of 2.6, "aa bb cc" reaches 3.0 before the
    // first c; that c would make 3.5, so "aa bb" is closed at 2.5 and the new line starts with c.
    // The blank at the break belongs to neither line.
    std::vector<Line> lines;
    Line line;
    std::optional<Line> upToBlank;
    float wordWidth = 0.0f;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        if (glyph.kind == Kind::LineBreak) {
            lines.push_back({line.begin, i, line.width});
            line = {i + 1, 0, 0.0f};
            upToBlank.reset();
            continue;
        }
        if (glyph.kind == Kind::Blank) {
            upToBlank = Line{line.begin, i, line.width};
            wordWidth = 0.0f;
        } else {
            if (style.wrap && upToBlank && line.width + glyph.advance > maxWidth + Slack) {
                lines.push_back(*upToBlank);
                line = {upToBlank->end + 1, 0, wordWidth};
                upToBlank.reset();
            }
            wordWidth += glyph.advance;
        }
        line.width += glyph.advance;
    }
    // Pushed even when empty, so there is at least one line, on which Fits relies when it
    // subtracts 1.
    lines.push_back({line.begin, glyphs.size(), line.width});
    return lines;
}

float TextLayout::NaturalWidth() const {
    float widest = 0.0f;
    for (const Line& line : BreakLines(std::numeric_limits<float>::infinity())) widest = std::max(widest, line.width);
    return widest * style.size;
}

float TextLayout::LeastWidth() const {
    float widest = 0.0f;
    // A width of 0 breaks at each blank if the style wraps, which leaves the words alone on their
    // lines.
    for (const Line& line : BreakLines(0.0f)) widest = std::max(widest, line.width);
    return widest * (style.minSize > 0.0f ? std::min(style.minSize, style.size) : style.size);
}

float TextLayout::HeightFor(float width) const {
    return static_cast<float>(BreakLines(width / style.size).size()) * style.lineHeight * style.size;
}

bool TextLayout::Fits(Vec2 box, float fontSize) const {
    const float maxWidth = box.x / fontSize;
    const std::vector<Line> lines = BreakLines(maxWidth);
    // The first line counts as 1 em and later ones as a full line height: two lines at 1.21 need
    // 2.21 em, though HeightFor reports 2.42.
    const float height = 1.0f + static_cast<float>(lines.size() - 1) * style.lineHeight;
    // Wrapping does not bound the width by itself, as a long word or an unwrapped line can still
    // be wider than the box.
    return height <= box.y / fontSize + Slack &&
           std::all_of(lines.begin(), lines.end(), [&](const Line& line) { return line.width <= maxWidth + Slack; });
}

// Lines are broken afresh at each step. From 24 with a minimum of 20 it tries 24, 22.8, 21.66 and
// 20.58, then returns 20 untested; Place reports whether that fits.
float TextLayout::FittingSize(Vec2 box) const {
    float size = style.size;
    if (style.minSize <= 0.0f) return size;
    while (size > style.minSize && !Fits(box, size)) size = std::max(style.minSize, size * ShrinkStep);
    return size;
}

PlacedText TextLayout::Place(Vec2 box) const {
    const float size = FittingSize(box);
    const std::vector<Line> lines = BreakLines(box.x / size);
    PlacedText placed{{}, size, static_cast<int>(lines.size()), glyphs.empty() || Fits(box, size)};

    const float pitch = style.lineHeight * size;
    const float height = static_cast<float>(lines.size()) * pitch;
    // The first baseline, with y upwards. It centres the capitals in the line's pitch: at size 24
    // with a line height of 1.21, one centred line in a box 100 high has its baseline at 41.28 and
    // its capitals' tops at 58.72, evenly about 50.
    float baseline = (box.y - height) * VerticalShare(style.align) + height - (pitch + CapHeight * size) / 2.0f;
    for (const Line& line : lines) {
        Vec2 pen{(box.x - line.width * size) * HorizontalShare(style.align), baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = glyphs[i];
            // Blanks and line breaks draw nothing, but a blank's advance still moves the pen.
            if (glyph.kind == Kind::Ink) placed.glyphs.push_back({glyph.index, pen + glyph.offset * size, glyph.color});
            pen.x += glyph.advance * size;
        }
        baseline -= pitch;
    }
    return placed;
}

}  // namespace engine::ui
