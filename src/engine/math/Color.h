// A colour as a designer picks it: sRGB channels and alpha in 0..1. The renderer makes it linear.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Scalar.h"

namespace engine {

// Each in 0..1; the hue of a grey is 0.
struct Hsv {
    float h = 0, s = 0, v = 0;
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static const Color White, Black, Clear, Grey, Red, Green, Blue, Yellow, Cyan, Magenta;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Color::Hex(0xFF6A13)
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
    }
    static Color FromHsv(float h, float s, float v);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common name such as "yellow".
    static std::optional<Color> Parse(std::string_view text);

    Hsv ToHsv() const;
    // "RRGGBB" and "RRGGBBAA": upper case, without the '#'.
    std::string HexRgb() const;
    std::string HexRgba() const;
    Color Linear() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Darker or brighter, with the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f}, Color::Red{1, 0, 0}, Color::Green{0, 1, 0}, Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f}, Color::Cyan{0, 1, 1}, Color::Magenta{1, 0, 1};

constexpr Color LerpUnclamped(Color a, Color b, float t) {
    return a + (b - a) * t;
}
constexpr Color Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

}  // namespace engine
