/*
 * Paints the textures of facades, shop fronts and signs. Each picture is split into a grid of
 * cells, and everything in a cell is placed in shares of its size, so the same drawing code works
 * at any resolution. Painting goes from back to front: later fills cover earlier ones, and the
 * order of the calls is part of the picture. Chance comes from streams with fixed seeds, so that a
 * texture looks the same each time it is painted.
 */
#include <algorithm>
#include <array>

#include "content/kit/road/Paintings.h"
#include "content/kit/road/Surfaces.h"
#include "engine/math/Random.h"
#include "engine/ui/text/Font.h"

using namespace engine;

namespace kit::paintings {
namespace {

// Shade is translucent and darkens what is already there, so it has to follow the things it falls
// on.
constexpr Color Frame = Color::Hex(0xF6F3EC), Shade = Color::Hex(0x101420, 0.28f), Ink = Color::Hex(0x1B1E26);

// A rectangle of a picture, painted in shares of its own size.
struct Cell {
    // A cell only refers to the buffer, so copies are cheap and must not outlive it.
    PixelBuffer& pixels;
    // Both in pixels, and not rounded, so that shares of shares do not gather rounding errors.
    Vec2 corner, size;

    // In a cell of 64 by 64 at (64, 0), the shares (0.5, 0.25) give the pixel (96, 16). Shares
    // below 0 or above 1 are allowed and reach outside the cell.
    Vec2 At(float x, float y) const { return corner + Scale(size, Vec2{x, y}); }
    // The part is a cell in its own right, with shares counted from its own corner, which lets
    // windows be drawn alike at any size.
    Cell Part(float left, float bottom, float right, float top) const {
        return {pixels, At(left, bottom), At(right, top) - At(left, bottom)};
    }
    void Fill(Color color) const { pixels.FillRect(corner, size, color); }
    void Fill(float left, float bottom, float right, float top, Color color) const {
        Part(left, bottom, right, top).Fill(color);
    }
    // Each band reaches from its own foot to the top, and the next covers its upper part, so
    // rounding leaves no gaps between them. The fourth starts halfway up with 4/7 of the upper
    // colour. Both colours should be opaque, as translucent layers would add up.
    void Fade(Color below, Color above) const {
        constexpr float Bands = 8;
        Fill(below);
        for (float band = 1; band < Bands; ++band) Fill(0, band / Bands, 1, 1, Lerp(below, above, band / (Bands - 1)));
    }
    // Centred, and as large as fits.
    void Write(std::string_view text, Color color, ui::Typeface typeface = ui::Typeface::Display) const {
        constexpr float CapitalHeight = 0.73f;  // em
        const ui::Font& font = ui::Font::Of(typeface);
        const auto glyphs = font.Shape(text);
        float width = 0;
        for (const ui::ShapedGlyph& glyph : glyphs) width += glyph.advance;
        // The tighter of height and width decides. In a space of 200 by 40 pixels, text 6 em wide
        // could be 54 by its height but only 33 by its width, so it gets 33.
        const int em = FloorToInt(std::min(size.y / CapitalHeight, size.x / width));
        // Starts half the text's width and half a capital's height from the middle, which puts the
        // baseline at the foot of centred capitals. Letters that reach below it do not shift the
        // text.
        Vec2 pen = At(0.5f, 0.5f) - Vec2{width, CapitalHeight} * (em / 2.0f);
        for (const ui::ShapedGlyph& glyph : glyphs) {
            const auto [coverage, left, top] = font.Rasterize(glyph.index, em);
            for (int i = 0; i < coverage.width * coverage.height; ++i) {
                // Glyph rows run downwards while the picture's rows run upwards, so the row is
                // subtracted. Coverage serves as opacity, which smooths the edges.
                pixels.BlendPixel(RoundToInt(pen.x) + left + i % coverage.width,
                                  RoundToInt(pen.y) + top - 1 - i / coverage.width, color, coverage.pixels[i] / 255.0f);
            }
            // The pen keeps its fractions and is rounded only for drawing, so the spacing does not
            // drift along the word.
            pen.x += glyph.advance * em;
        }
    }
};

// Counts from the corner at the origin along each row: in a grid of 4 by 4 on 256 pixels, index 5
// is column 1 of row 1, with its corner at (64, 64).
Cell CellOf(PixelBuffer& pixels, int index, int columns, int rows) {
    const Vec2 size{static_cast<float>(pixels.Width()) / columns, static_cast<float>(pixels.Height()) / rows};
    return {pixels, {index % columns * size.x, index / columns * size.y}, size};
}

// All bays draw on one stream in turn. One more draw in a bay changes all the bays after it,
// though never the next painting of the same picture.
void EachBay(PixelBuffer& pixels, const std::function<void(const Cell&, int column, RandomStream&)>& paint) {
    RandomStream random(21);
    for (int i = 0; i < FacadeBays * FacadeBays; ++i)
        paint(CellOf(pixels, i, FacadeBays, FacadeBays), i % FacadeBays, random);
}

// Mostly the sky's reflection; now and then a lamp or a blind.
void Pane(const Cell& pane, RandomStream& random) {
    // Drawn before the choice below, so lit and unlit panes use up equally many numbers up to
    // there.
    const float brightness = random.Range(0.8f, 1.15f);
    if (random.Chance(0.14f))
        pane.Fade(Color::Hex(0xE8A650), Color::Hex(0xFFE3A0));
    else
        pane.Fade(Color::Hex(0x2A3B52).Shaded(brightness), Color::Hex(0x6C8FB4).Shaded(brightness));
    // A blind hangs from the top down to somewhere between 45 and 80 per cent of the height. The
    // shade of the reveal comes after it, so that it falls on the blind too.
    if (random.Chance(0.3f)) pane.Fill(0, random.Range(0.45f, 0.8f), 1, 1, Color::Hex(0xD9D4C6, 0.8f));
    pane.Fill(0, 0.9f, 1, 1, Shade);
    pane.Fill(0, 0, 0.06f, 0.9f, Shade);
}

// The sill and its shadow reach beyond the window's own cell, by up to 0.13 of its height below
// and 0.12 of its width at the sides, so callers have to leave room there.
void SashWindow(const Cell& window, RandomStream& random) {
    // Only the strip from -0.13 to -0.07 stays visible, as the sill covers the rest.
    window.Fill(-0.1f, -0.13f, 1.1f, 0, Shade);
    window.Fill(-0.12f, -0.07f, 1.12f, 0, Frame);
    window.Fill(Frame);
    // The pane is inset, and the margin that is left of the fill before it becomes the frame. The
    // glazing bars follow, since the pane would hide them.
    Pane(window.Part(0.07f, 0.04f, 0.93f, 0.95f), random);
    window.Fill(0.47f, 0, 0.53f, 1, Frame);
    window.Fill(0, 0.62f, 1, 0.66f, Frame);
}

struct Board {
    std::string_view text;
    std::uint32_t ground, ink;
};

// Works from the wall inwards and then out again: front, windows with their wares, door,
// signboard, and last the awning, which hangs over the tops of the windows.
void ShopFront(const Cell& shop, const Board& board, bool awning, RandomStream& random) {
    constexpr std::array Wares{0xE2552B, 0xF2C230, 0x3E9C6B, 0xF4EFE4, 0x2F6DB5};
    const Color paint = Color::Hex(board.ground);
    shop.Fill(Color::Hex(0xCFC8BC));
    shop.Fill(0.04f, 0, 0.96f, 0.95f, paint.Shaded(0.6f));
    // The windows span 0.06 to 0.41 and 0.59 to 0.94, which leaves the middle to the door at 0.44
    // to 0.56.
    for (const float left : {0.06f, 0.59f}) {
        const Cell window = shop.Part(left, 0.12f, left + 0.35f, 0.68f);
        window.Fade(Color::Hex(0x4A3F3C), Color::Hex(0xF0C583));
        for (const float shelf : {0.08f, 0.36f}) {
            window.Fill(0, shelf - 0.03f, 1, shelf, Shade.WithAlpha(0.5f));
            // Wares stand on the shelf at uneven distances. The last starts before 0.88 and is at
            // most 0.1 wide, so none sticks out of the window.
            for (float x = random.Range(0.04f, 0.15f); x < 0.88f; x += random.Range(0.1f, 0.2f)) {
                const Vec2 size = Scale(window.size, Vec2{random.Range(0.06f, 0.1f), random.Range(0.09f, 0.16f)});
                shop.pixels.FillRect(window.At(x, shelf), size, Color::Hex(random.Pick(Wares), 0.55f),
                                     random.Range(0.0f, 3.0f));
            }
        }
        // The radius is in pixels, not a share, so these lamps do not grow with the texture.
        for (const float x : {0.25f, 0.75f}) shop.pixels.FillCircle(window.At(x, 0.76f), 2.6f, Color::Hex(0xFFF8E0));
        // The sky's glint on the glass.
        shop.pixels.FillPolygon({window.At(0.1f, 0), window.At(0.45f, 1), window.At(0.72f, 1), window.At(0.37f, 0)},
                                Color::Hex(0xCFE4FF, 0.2f));
        // Follows the glint, so that the bar stands in front of the glass.
        window.Fill(0.49f, 0, 0.51f, 1, paint.Shaded(0.5f));
    }
    shop.Part(0.44f, 0.02f, 0.56f, 0.68f).Fade(Color::Hex(0x202A38), Color::Hex(0x5E7C9C));
    shop.Fill(0.04f, 0.72f, 0.96f, 0.95f, paint);
    shop.Part(0.12f, 0.77f, 0.88f, 0.9f).Write(board.text, Color::Hex(board.ink), ui::Typeface::Bold);
    // An odd number, so that the awning begins and ends with a stripe in the shop's own colour.
    constexpr int Stripes = 17;
    for (int i = 0; awning && i < Stripes; ++i)
        shop.Part(0.04f, 0.58f, 0.96f, 0.72f)
            .Fill(1.0f * i / Stripes, 0, (i + 1.0f) / Stripes, 1, i % 2 ? Frame : paint);
}

// Draws `count` bars, each a polygon of six points with a bend at half height. Pointed ones lean
// out to the middle and back again, like an arrowhead to the right; the others lean on evenly to
// the top.
void Slants(const Cell& cell, int count, Color color, bool pointed) {
    const float step = 1.0f / count, lean = step * 0.45f, width = step * 0.42f;
    // Ends half a step early, so that rounding cannot add or lose a bar. With 4 bars x takes
    // 0.015, 0.265, 0.515 and 0.765, and the last reaches 0.98, still inside the cell.
    for (float x = step * 0.06f; x < 1 - step / 2; x += step) {
        const float middle = x + (pointed ? lean : lean / 2), top = x + (pointed ? 0 : lean);
        cell.pixels.FillPolygon({cell.At(x, 0), cell.At(middle, 0.5f), cell.At(top, 1), cell.At(top + width, 1),
                                 cell.At(middle + width, 0.5f), cell.At(x + width, 0)},
                                color);
    }
}

}  // namespace

void CurtainWall(PixelBuffer& pixels) {
    pixels.Fill(Color::White);
    EachBay(pixels, [](const Cell& bay, int, RandomStream& random) {
        bay.Fill(Color::Hex(0x4E5C6C));
        bay.Fill(0, 0, 1, 0.2f, Color::Hex(0x7E8E9E));
        for (const float left : {0.02f, 0.52f}) {
            // Each pane is darkened by up to 18 per cent on its own, which keeps the large glass
            // front from looking like one sheet.
            const Color glass = Color::Hex(0xC4DAEA).Shaded(random.Range(0.82f, 1.0f));
            bay.Part(left, 0.23f, left + 0.46f, 0.97f).Fade(glass, glass.Shaded(0.86f));
        }
    });
}

void Offices(PixelBuffer& pixels) {
    pixels.Fill(Color::Hex(0xF0EDE6));
    EachBay(pixels, [](const Cell& bay, int column, RandomStream& random) {
        // The dark band takes the bay's full width, so that it runs on through its neighbours as
        // one ribbon of windows.
        bay.Fill(0, 0.3f, 1, 0.88f, Color::Hex(0x3A424E));
        for (const float left : {0.02f, 0.52f}) Pane(bay.Part(left, 0.32f, left + 0.46f, 0.86f), random);
        bay.Fill(0, 0.02f, 1, 0.035f, Shade);
        // Comes last, to cut the ribbon with a pier at every second bay. It covers the left edge
        // of the pane behind it.
        if (column % 2 == 0) bay.Fill(0, 0, 0.14f, 1, Color::Hex(0xE2DED4));
    });
}

void Flats(PixelBuffer& pixels) {
    pixels.Fill(Color::Hex(0xF2EEE6));
    EachBay(pixels, [](const Cell& bay, int column, RandomStream& random) {
        bay.Fill(0, 0, 1, 0.06f, Color::Hex(0xD8D2C6));
        // The outer columns get plain windows and the inner two balconies. As the tile repeats,
        // column 3 meets column 0, so both kinds appear in pairs along the wall. The numbers count
        // on four bays to a tile.
        if (column == 0 || column == 3) return SashWindow(bay.Part(0.24f, 0.32f, 0.76f, 0.82f), random);
        bay.Fill(0.03f, 0.06f, 0.97f, 0.92f, Color::Hex(0x8C8884));
        for (const float left : {0.14f, 0.52f}) Pane(bay.Part(left, 0.1f, left + 0.35f, 0.8f), random);
        // The shadow of the balcony above falls on the doors. The parapet then hides their feet,
        // and the rail and plants go in front of it.
        bay.Fill(0.03f, 0.76f, 0.97f, 0.92f, Shade);
        bay.Fill(0, 0.06f, 1, 0.34f, Color::White);
        bay.Fill(0, 0.39f, 1, 0.41f, Ink);
        if (random.Chance(0.4f)) bay.Fill(0.15f, 0.3f, 0.55f, 0.42f, Color::Hex(0x5C8A3E));
    });
}

void Brick(PixelBuffer& pixels) {
    // In pixels. Each brick is painted one pixel short both ways, and the mortar filled in before
    // shows through as the joint.
    constexpr int Course = 4, Stretcher = 10;
    // The bricks have a stream of their own, so changes to them leave the windows' chances alone.
    RandomStream bricks(4);
    pixels.Fill(Color::Hex(0xB89480));
    for (int y = 0; y < pixels.Height(); y += Course) {
        // Every other course starts at -5, half a brick to the left, which staggers the joints.
        for (int x = -(y / Course % 2) * Stretcher / 2; x < pixels.Width(); x += Stretcher)
            pixels.SetRect(x, y, Stretcher - 1, Course - 1, Color::Hex(0xB4664A).Shaded(bricks.Range(0.86f, 1.08f)));
    }
    EachBay(pixels, [](const Cell& bay, int, RandomStream& random) {
        // A lintel that rests on the window's top edge at 0.82 and overlaps it by 0.04 on both
        // sides.
        bay.Fill(0.23f, 0.82f, 0.77f, 0.9f, Color::Hex(0xDCD2BE));
        SashWindow(bay.Part(0.27f, 0.24f, 0.73f, 0.82f), random);
    });
}

void Plaster(PixelBuffer& pixels) {
    pixels.Fill(Color::Hex(0xF0EBE0));
    EachBay(pixels, [](const Cell& bay, int, RandomStream& random) {
        bay.Fill(0, 0.96f, 1, 1, Color::White);
        bay.Fill(0, 0.94f, 1, 0.96f, Shade.WithAlpha(0.15f));
        // The shutters end at 0.31 and begin again at 0.69, just clear of the window between 0.32
        // and 0.68.
        for (const float left : {0.16f, 0.69f}) {
            bay.Fill(left, 0.27f, left + 0.15f, 0.8f, Color::Hex(0x5A7F7A));
            for (float y = 0.3f; y < 0.78f; y += 0.05f) bay.Fill(left + 0.02f, y, left + 0.13f, y + 0.015f, Shade);
        }
        SashWindow(bay.Part(0.32f, 0.27f, 0.68f, 0.8f), random);
        // Painted after the window, so that the flower box stands in front of its sill.
        if (random.Chance(0.3f)) bay.Fill(0.3f, 0.22f, 0.7f, 0.31f, Color::Hex(0xC8485A));
    });
}

void Shops(PixelBuffer& pixels) {
    constexpr std::array<Board, ShopCount * ShopRows> Fronts{{{"CAFE LUMO", 0xB8352E, 0xFFF4DC},
                                                              {"ORVO BOOKS", 0x1F4A6E, 0xF6DFA0},
                                                              {"NOODLE BAR", 0xE8A52A, 0x2A1A14},
                                                              {"TILLA MODE", 0x26262C, 0xFFFFFF},
                                                              {"GROCER", 0x2F7D4C, 0xFFFFFF},
                                                              {"VELDA AUDIO", 0x6A3A8C, 0xFFFFFF},
                                                              {"BAKERY", 0xD8683A, 0xFFF4DC},
                                                              {"SURF & SKATE", 0x1E9AA6, 0xFFFFFF},
                                                              {"PIZZA NOVI", 0x2C6B3C, 0xFFE9C0},
                                                              {"PHARMACY", 0xEDEAE2, 0x1F8F58},
                                                              {"FLOWERS", 0xD8608C, 0xFFFFFF},
                                                              {"SPEED SHOP", 0x1B1E26, 0xFF8A3C},
                                                              {"GELATO", 0x62BCD0, 0x1B2A4A},
                                                              {"BARBER", 0x7A2A2E, 0xFFFFFF},
                                                              {"DINER 24", 0xC8202E, 0xFFFFFF},
                                                              {"HOTEL MIRAVO", 0x22324E, 0xE8C46A}}};
    RandomStream random(3);
    pixels.Fill(Color::White);
    // The list fills the lower row first. With eight fronts to a row, the even numbers put the
    // awnings in the same columns of both rows.
    for (int i = 0; i < ShopCount * ShopRows; ++i)
        ShopFront(CellOf(pixels, i, ShopCount, ShopRows), Fronts[i], i % 2 == 0, random);
}

void Signs(PixelBuffer& pixels) {
    // In the order of Sign.
    constexpr std::array<Board, 24> Boards{{{"SLIPANGLE", 0xFF6A13, 0xFFFFFF},
                                            {"KAZUMI", 0xF4F1EA, 0xC8202E},
                                            {"GRIPPA TYRES", 0xF5C518, 0x16181D},
                                            {"AURELO", 0x16181D, 0xE8C46A},
                                            {"OKTAVO FUEL", 0x1F8F58, 0xFFFFFF},
                                            {"BRISKO", 0x1D62C4, 0xFFFFFF},
                                            {"FIZZUP", 0xD8264F, 0xFFFFFF},
                                            {"DUNMORE", 0xF4F1EA, 0x1B2A4A},
                                            {"RADIO APEX", 0x5B34A6, 0xFFE14D},
                                            {"SORANO", 0x14A3B0, 0xFFFFFF},
                                            {"START", 0x16181D, 0xFFFFFF},
                                            {"", 0xD42A24, 0xFFFFFF},
                                            {"FREIGHT DEPOT", 0x1B3F73, 0xFFFFFF},
                                            {"MEGA MARKET", 0xD42A24, 0xFFF0B0},
                                            {"BAY ARENA", 0x16181D, 0xFF8A3C},
                                            {"HARBOUR", 0x14607A, 0xFFFFFF},
                                            {"PARTS STORE", 0x16181D, 0xFF8A3C},
                                            {"A  ELECTRONICS", 0x1D62C4, 0xFFFFFF},
                                            {"B  FOOD", 0x1F8F58, 0xFFFFFF},
                                            {"C  BUILDING", 0xE08A1E, 0x16181D},
                                            {"RING ROAD", 0x1C6B45, 0xFFFFFF},
                                            {"", 0xF5C518, 0x16181D},
                                            {"", 0x1E1F23, 0x33353B},
                                            {"", 0xC9CCD0, 0x8E939A}}};
    pixels.Fill(Ink);
    // A board's position in the list is its number as a Sign and also its cell, where UvOf looks
    // for it. Moving an entry therefore changes what is shown under its name; the first ten are
    // the adverts that Advert picks from.
    for (int i = 0; i < static_cast<int>(Boards.size()); ++i) {
        const Cell cell = CellOf(pixels, i, SignColumns, SignRows);
        const Color ink = Color::Hex(Boards[i].ink);
        cell.Fill(Color::Hex(Boards[i].ground));
        switch (static_cast<Sign>(i)) {
            // The four patterned boards have cases of their own and never use their text.
            case Sign::Chevrons: Slants(cell, 4, ink, true); break;
            case Sign::Hazard: Slants(cell, 6, ink, false); break;
            case Sign::Tyres:
                // Six stacks of four: tyre 13 is in stack 3, second from the bottom. The colour
                // depends on the stack alone and repeats after three stacks.
                for (int tyre = 0; tyre < 24; ++tyre) {
                    const Cell one =
                        cell.Part(tyre / 4 / 6.0f, tyre % 4 / 4.0f, (tyre / 4 + 1) / 6.0f, (tyre % 4 + 1) / 4.0f);
                    const Color paint = tyre / 4 % 3 == 0 ? Frame : tyre / 4 % 3 == 1 ? Color::Hex(0xD42A24) : ink;
                    pixels.FillRect(one.At(0.03f, 0.08f), Scale(one.size, Vec2{0.94f, 0.84f}), paint, 7);
                }
                break;
            case Sign::Door:
                for (float y = 0.04f; y < 1; y += 0.08f) cell.Fill(0, y, 1, y + 0.02f, ink);
                break;
            default:
                cell.Fill(0.03f, 0.1f, 0.97f, 0.13f, ink.WithAlpha(0.6f));
                // Write fits the text into this part, so long names come out smaller than short
                // ones and all of them stay clear of the line below.
                cell.Part(0.07f, 0.28f, 0.93f, 0.8f).Write(Boards[i].text, ink);
        }
    }
}

}  // namespace kit::paintings
