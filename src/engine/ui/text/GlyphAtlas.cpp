/*
 * Packs distance fields into atlas pages, from left to right on shelves stacked upwards. A glyph
 * is drawn when first asked for; an icon only gets its cell and sprite then, and waits in a list
 * for DrawPendingIcons. Both are rasterized at twice the atlas size and go through Draw, which
 * adds the margin and halves them.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace engine::ui {
namespace {

// All in pixels of the atlas.
constexpr int PageWidth = 2048;
constexpr int PageHeight = 512;
constexpr int GlyphEm = 56;
constexpr int IconEm = 72;  // three for each line of the icons' grid
constexpr int Spread = 5;

constexpr int Oversampling = 2;
// OpenType glyph indices fit in 16 bits, so typeface 1 and index 5 make the key 65541, which no
// other pair shares.
constexpr unsigned GlyphsPerFace = 1 << 16;

// Rounds up so that an odd side keeps its last pixel: 57 becomes 29, plus 10 of margin, 39.
int CellSide(int coverageSide) {
    return (coverageSide + Oversampling - 1) / Oversampling + 2 * Spread;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas* const atlas = new GlyphAtlas;
    return *atlas;
}

GlyphAtlas::GlyphAtlas() {
    AddPage();
}

const AtlasGlyph& GlyphAtlas::Glyph(Typeface typeface, unsigned index) {
    // An entry without a page is new. References into an unordered_map survive later insertions,
    // so a returned glyph stays valid as others are added.
    AtlasGlyph& glyph = glyphs[static_cast<unsigned>(typeface) * GlyphsPerFace + index];
    if (glyph.page) return glyph;

    const GlyphBitmap bitmap = Font::Of(typeface).Rasterize(index, GlyphEm * Oversampling);
    const Cell cell = Reserve(CellSide(bitmap.coverage.width), CellSide(bitmap.coverage.height));
    Draw(cell, bitmap.coverage, 0, 0);

    // The outer part of the margin never shows, and leaving it out saves filling it.
    constexpr int Trim = 1;
    // The area's y runs upwards from the baseline. A bitmap of 60 by 80 with left 4 and top 80
    // gets a 40 by 50 cell; its ink starts at (2, 40), the trimmed quad at (-2, 44), and `min` is
    // (-2, -4) before the division into em.
    const Vec2 inkCorner = Vec2{static_cast<float>(bitmap.left), static_cast<float>(bitmap.top)} / Oversampling;
    const Vec2 topLeft = inkCorner + Vec2{Trim - Spread, Spread - Trim};
    const Vec2 size{static_cast<float>(cell.width - 2 * Trim), static_cast<float>(cell.height - 2 * Trim)};
    const Vec2 min{topLeft.x, topLeft.y - size.y};
    return glyph = {cell.page, cell.Uv(Trim), {min / GlyphEm, (min + size) / GlyphEm}};
}

// The icon font turns each name into one glyph by a ligature.
SpritePtr GlyphAtlas::Icon(std::string_view name) {
    if (const auto known = icons.find(name); known != icons.end()) return known->second;
    const std::vector<ShapedGlyph> shaped = Font::Of(Typeface::Icons).Shape(name);
    // A name that is no ligature comes out as several glyphs. A single letter also gives one
    // glyph, without being an icon's name, so it is refused by its length.
    if (shaped.size() != 1 || name.size() == 1) return nullptr;

    const Cell cell = Reserve(IconEm + 2 * Spread, IconEm + 2 * Spread);
    pendingIcons.emplace_back(shaped.front().index, cell);
    const SpritePtr sprite = Sprite::Create(cell.page);
    sprite->name = name;
    // Leaving out the whole margin makes the sprite cover exactly the em square, so icons share
    // one scale whatever their ink.
    sprite->uvMin = cell.Uv(Spread).min;
    sprite->uvMax = cell.Uv(Spread).max;
    return icons[std::string(name)] = sprite;
}

void GlyphAtlas::DrawPendingIcons() {
    constexpr int Em = IconEm * Oversampling;
    for (const auto& [index, cell] : std::exchange(pendingIcons, {})) {
        const GlyphBitmap bitmap = Font::Of(Typeface::Icons).Rasterize(index, Em);
        // Measures down from the top of the em square, with the baseline as its bottom: at an Em
        // of 144, a `bitmap_top` of 132 starts 12 rows down.
        Draw(cell, bitmap.coverage, bitmap.left, Em - bitmap.top);
    }
}

bool GlyphAtlas::Holds(const TexturePtr& texture) const {
    return std::find(pages.begin(), pages.end(), texture) != pages.end();
}

Rect GlyphAtlas::Cell::Uv(int inset) const {
    const auto at = [](int u, int v) {
        return Vec2{static_cast<float>(u) / PageWidth, static_cast<float>(v) / PageHeight};
    };
    return {at(x + inset, y + inset), at(x + width - inset, y + height - inset)};
}

void GlyphAtlas::AddPage() {
    pages.push_back(Texture::CreateInk(PageWidth, PageHeight, Texture::Flat));
    cursorX = shelfY = shelfHeight = 0;
}

GlyphAtlas::Cell GlyphAtlas::Reserve(int width, int height) {
    // A full shelf is closed at the height of its tallest cell, so cells of 40 and 50 put the next
    // shelf 50 higher. A cell too tall for the room left opens a new page, where cursor and shelf
    // start from 0.
    if (cursorX + width > PageWidth) {
        cursorX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (shelfY + height > PageHeight) AddPage();
    shelfHeight = std::max(shelfHeight, height);
    return {pages.back(), std::exchange(cursorX, cursorX + width), shelfY, width, height};
}

// `left` and `top` place the coverage inside the cell's margin, in its own pixels.
void GlyphAtlas::Draw(const Cell& cell, const Bitmap& coverage, int left, int top) {
    // The cell's size times Oversampling is even, as HalfSizeDistanceField requires. Pixels
    // outside the coverage stay 0, and coverage beyond the cell is cut off.
    Bitmap padded{cell.width * Oversampling, cell.height * Oversampling, {}};
    padded.pixels.resize(static_cast<std::size_t>(padded.width) * padded.height);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            const int column = x - Spread * Oversampling - left;
            const int row = y - Spread * Oversampling - top;
            if (column < 0 || column >= coverage.width || row < 0 || row >= coverage.height) continue;
            padded.pixels[y * padded.width + x] = coverage.pixels[row * coverage.width + column];
        }
    }
    const Bitmap field = HalfSizeDistanceField(padded, Spread);
    std::uint8_t* rows = cell.page->EditInkRows(cell.y, field.height);
    for (int row = 0; row < field.height; ++row) {
        // The field has its top row first while the atlas has v growing upwards, so rows are
        // written in reverse. Lines are a whole page apart, not a cell.
        std::uint8_t* line = rows + (field.height - 1 - row) * PageWidth + cell.x;
        for (int x = 0; x < field.width; ++x) line[x] = field.pixels[row * field.width + x];
    }
}

}  // namespace engine::ui
