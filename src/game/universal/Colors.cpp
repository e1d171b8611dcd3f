/*
 * Converts colours through one pool of hex texts and byte colours, which both directions search
 * first and extend on a miss. The pool must stay defined above the named colours: their
 * constructors use it, and objects in one file are initialized in order of definition.
 */
#include "game/universal/Colors.h"

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"

using namespace engine;

namespace Dorvu {
namespace {

OrderedMap<std::string, Color32> colorPool;

// Channels outside 0 to 1 are clamped: 0.2 gives 51, and 1.5 gives 255.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

}  // namespace

const Colors::DorvuColor Colors::Black{"#000000"}, Colors::Gray{"#808080"}, Colors::White{"#FFFFFF"},
    Colors::Red{"#FF0000"}, Colors::Orange{"#FFA500"}, Colors::Yellow{"#FFFF00"}, Colors::Blue{"#0000FF"},
    Colors::LightCyan{"#B2EBF2"}, Colors::Green{"#00FF00 "}, Colors::Purple{"#A020F0"}, Colors::Pink{"#FFC0CB"},
    Colors::CoralRed{"#FF3C3C"};

Color32 Color32::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// A later call returns the colour rounded to bytes.
Color Colors::GetColorFromPool(const std::string& hex) {
    if (const Color32* pooled = colorPool.Find(hex)) return pooled->ToColor();
    const Color color = Color::Parse(hex).value_or(Color::Clear);
    colorPool[hex] = Color32::From(color);
    return color;
}

std::string Colors::GetHexFromColor(Color32 color) {
    for (const auto& [hex, pooled] : colorPool) {
        if (pooled == color) return hex;
    }
    const std::string hex = fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
    colorPool[hex] = color;
    return hex;
}

}  // namespace Dorvu
