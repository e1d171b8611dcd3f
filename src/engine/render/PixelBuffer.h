// Pixels in memory, for generated textures and screenshots.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// One stored pixel or vertex colour: sRGB bytes with straight alpha.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Rgba8 From(const Color& color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Rgba8&) const = default;

private:
    static std::uint8_t Byte(float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is above 0 here, where adding a half rounds.
        return value > 0 ? static_cast<std::uint8_t>((value < 1 ? value : 1) * 255 + 0.5f) : 0;
    }
};

// Pixels in memory, with the few drawing operations that generated textures need. Row 0 is the BOTTOM row, so pixel
// coordinates run the same way as texture coordinates. Shapes are anti-aliased and blended over what is there.
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, Color fill = {0, 0, 0, 0});

    static std::optional<PixelBuffer> Load(const std::string& path);
    // The contents of a PNG or JPEG file.
    static std::optional<PixelBuffer> Decode(std::string_view bytes);
    // The width and height that Decode would give, from the header alone.
    static std::optional<std::pair<int, int>> EncodedSize(std::string_view bytes);
    bool SavePng(const std::string& path) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }
    Rgba8* Data() { return pixels.data(); }
    const Rgba8* Data() const { return pixels.data(); }

    // Reading outside the image gives the nearest edge pixel; writing outside it does nothing.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void BlendPixel(int x, int y, Color color, float coverage = 1);

    void Fill(Color color);
    // Sets every pixel from the texture coordinate (0..1) of its centre.
    void Paint(const std::function<Color(Vec2 uv)>& colorAt);
    // Overwrites alpha too, unlike the shapes below.
    void SetRect(int x, int y, int rectWidth, int rectHeight, Color color);
    void FillRect(Vec2 corner, Vec2 size, Color color, float cornerRadius = 0);
    void FillCircle(Vec2 center, float radius, Color color);
    void StrokeLine(Vec2 from, Vec2 to, float thickness, Color color);
    void FillPolygon(const std::vector<Vec2>& corners, Color color);
    void Draw(const PixelBuffer& source, int x, int y, Color tint = {1, 1, 1, 1});

    PixelBuffer Halved() const;
    // Gives invisible pixels the colour of their neighbours, so that filtering shows no dark fringe.
    void BleedEdges();

private:
    template <typename Distance>
    void FillShape(Vec2 low, Vec2 high, Color color, Distance distanceAt);

    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;
};

}  // namespace engine
