// Named colours, and a cache that converts between colours and their hex texts.
#pragma once

#include "engine/math/Color.h"

namespace Dorvu {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Color32 From(engine::Color color);
    engine::Color ToColor() const { return engine::Color::Bytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;
};

class Colors {
public:
    struct DorvuColor {
        std::string hex;
        engine::Color color;

        explicit DorvuColor(const std::string& hex) : hex(hex), color(GetColorFromPool(hex)) {}
        operator engine::Color() const { return color; }
        operator const std::string&() const { return hex; }
    };

    static const DorvuColor Black, Gray, White, Red, Orange, Yellow, Blue, LightCyan, Green, Purple, Pink, CoralRed;

    // A text that is no colour gives clear black.
    static engine::Color GetColorFromPool(const std::string& hex);
    // The first text known for that colour, or else "#RRGGBBAA".
    static std::string GetHexFromColor(Color32 color);
    static std::string GetHexFromColor(engine::Color color) { return GetHexFromColor(Color32::From(color)); }
};

}  // namespace Dorvu
