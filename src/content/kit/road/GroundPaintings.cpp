/*
 * Paints ground, wall and crowd textures from arithmetic alone. Most painters give Paint a
 * function from uv to colour that adds layers of noise to a base tone: Speckle gives each cell one
 * flat value, and Blotches blends between cells. Cell counts, ribs and joints are whole numbers
 * per tile, which keeps the edges matching. Cracks and the crowd are drawn in pixels instead, from
 * fixed random seeds.
 */
#include <array>

#include "content/kit/road/Paintings.h"
#include "engine/math/Random.h"

using namespace engine;

namespace kit::paintings {
namespace {

// -1..1, the same for the same cell.
float Speckle(int x, int y) {
    // Unsigned arithmetic, because it may overflow and then wraps in a defined way.
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y + 77) * 0x85EBCA6Bu;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    // The low ten bits, 0 to 1023, become -1 to 1.
    return static_cast<float>((hash ^ hash >> 13) & 1023) / 511.5f - 1;
}

float Speckle(Vec2 uv, int across, int up) {
    return Speckle(FloorToInt(uv.x * across), FloorToInt(uv.y * up));
}

// Smooth, in -1..1, and repeating with the tile.
float Blotches(Vec2 uv, int across, int up) {
    const int x = FloorToInt(uv.x * across), y = FloorToInt(uv.y * up);
    // The remainder makes the last column blend into the first, which hides the seam. Adding
    // across * 31 gives layers of different sizes different cells: 4 across reads columns 124 to
    // 127, 11 across 341 to 351.
    const auto at = [&](int dx, int dy) { return Speckle((x + dx) % across + across * 31, (y + dy) % up); };
    const float u = uv.x * across - x, v = uv.y * up - y;
    return SmoothStep(SmoothStep(at(0, 0), at(1, 0), u), SmoothStep(at(0, 1), at(1, 1), u), v);
}

Color Grey(float value) {
    return {value, value, value};
}

Color Tarmac(Vec2 uv, float wear) {
    return Color::Hex(0x626267).Shaded(1 + wear + 0.075f * Speckle(uv, 256, 256) + 0.03f * Blotches(uv, 40, 40));
}

void Crack(PixelBuffer& pixels, Vec2 from, Vec2 heading, int steps, RandomStream& random) {
    for (int i = 0; i < steps; ++i) {
        // The jitter moves each end point but not the heading, and the next stroke starts there,
        // so the crack wanders without breaking.
        const Vec2 to = from + heading + random.InsideUnitCircle() * 5;
        pixels.StrokeLine(from, to, 1.1f, Color::Hex(0x2C2C30, 0.2f));
        from = to;
    }
}

bool InJoint(float along, int count, float width) {
    // The joint lies only at the low side of each slab, so neighbouring tiles don't double it.
    // With 4 slabs and a width of 0.03, the second one runs from 0.25 to 0.2575.
    return Repeat(along * count, 1) < width;
}

}  // namespace

void Asphalt(PixelBuffer& pixels) {
    pixels.Paint([](Vec2 uv) { return Tarmac(uv, 0.03f * Blotches(uv, 4, 4) + 0.025f * Blotches(uv, 11, 11)); });
}

void WornLanes(PixelBuffer& pixels) {
    pixels.Paint([](Vec2 uv) {
        // Four whole waves across the tile, brightest at 0, 0.25, 0.5 and 0.75.
        const float wheelTracks = std::cos(uv.x * 8 * Pi);
        return Tarmac(uv, 0.045f * wheelTracks + 0.035f * Blotches(uv, 28, 2) + 0.02f * Blotches(uv, 5, 4));
    });
    RandomStream random(5);
    Crack(pixels, {120, 30}, {0.5f, 7}, 12, random);
}

void Paving(PixelBuffer& pixels) {
    constexpr int Slabs = 4;
    pixels.Paint([](Vec2 uv) {
        const bool joint = InJoint(uv.x, Slabs, 0.03f) || InJoint(uv.y, Slabs, 0.03f);
        // The coarse speckle uses the same grid as the joints, so each slab has a tone of its own.
        return Grey((joint ? 0.74f : 0.92f) + 0.035f * Speckle(uv, Slabs, Slabs) + 0.025f * Speckle(uv, 256, 256));
    });
}

void Concrete(PixelBuffer& pixels) {
    pixels.Paint([](Vec2 uv) {
        const bool joint = InJoint(uv.x, 2, 0.008f) || InJoint(uv.y, 2, 0.008f);
        return Grey((joint ? 0.72f : 0.9f) + 0.02f * Speckle(uv, 2, 2) + 0.03f * Blotches(uv, 7, 7) +
                    0.02f * Blotches(uv, 30, 30) + 0.02f * Speckle(uv, 256, 256));
    });
}

void Grass(PixelBuffer& pixels) {
    pixels.Paint([](Vec2 uv) {
        const float value =
            0.88f + 0.035f * Blotches(uv, 17, 17) + 0.04f * Blotches(uv, 70, 70) + 0.05f * Speckle(uv, 256, 256);
        // The largest blotches change only the red, and so shift the hue as well as the
        // brightness.
        return Color{value + 0.05f * Blotches(uv, 5, 5), value, value};
    });
}

void Ripples(PixelBuffer& pixels) {
    pixels.Paint([](Vec2 uv) {
        const float wave = 0.6f * Blotches(uv, 12, 30) + 0.4f * Blotches(uv, 44, 70);
        // One wave drives both: crests are lighter and more opaque, with an alpha of 1 against 0.7
        // in the troughs.
        return Grey(0.85f + 0.12f * wave).WithAlpha(0.85f + 0.15f * wave);
    });
}

void Cladding(PixelBuffer& pixels) {
    pixels.Paint([](Vec2 uv) {
        // Doubling and clamping the sine flattens it: each of the 8 ribs is one third flat top,
        // one third flat bottom and the rest slope.
        const float rib = Clamp(2 * std::sin(uv.x * 16 * Pi), -1.0f, 1.0f);
        return Grey(0.87f + 0.075f * rib + 0.03f * Blotches(uv, 9, 2));
    });
}

void RoofTiles(PixelBuffer& pixels) {
    pixels.Paint(
        [](Vec2 uv) { return Grey(0.98f - 0.25f * Square(Repeat(uv.y * 8, 1)) + 0.06f * Speckle(uv, 12, 8)); });
}

void Crowd(PixelBuffer& pixels) {
    constexpr std::array Shirts{0xE8E4DA, 0xE2552B, 0x2F6DB5, 0xF2C230, 0x2B2F38, 0x3E9C6B, 0xC23652};
    constexpr std::array Skins{0xE9BE9A, 0xC68E66, 0x8A5A3C};
    constexpr int Row = 32, Seat = 16;
    RandomStream random(8);
    pixels.Fill(Color::Hex(0x6C6F78));
    for (float y = 0; y < pixels.Height(); y += Row) {
        pixels.FillRect({0, y}, {256, 6}, Color::Hex(0xA5A49F));
        for (float x = 0; x < pixels.Width(); x += Seat) {
            pixels.FillRect({x + 2, y + 6}, {12, 11}, Color::Hex(0x2F5C96), 2);
            // One seat in four stays empty. Otherwise the body covers the seat, and the head ends
            // 29 pixels up, inside the row's 32.
            if (random.Chance(0.25f)) continue;
            pixels.FillRect({x + 1.5f, y + 5}, {13, 17}, Color::Hex(random.Pick(Shirts)), 4);
            pixels.FillCircle({x + 8, y + 25}, 4, Color::Hex(random.Pick(Skins)));
        }
    }
}

}  // namespace kit::paintings
