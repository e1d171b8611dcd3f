/*
 * Converts colours between float channels, hex or named text, HSV and linear light. Text is read
 * into whole bytes and then scaled to floats, while writing clamps and rounds the floats back to
 * bytes. Both HSV directions use Repeat to keep the hue on its circle.
 */
#include "engine/math/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Text.h"

namespace engine {
namespace {

// Parse takes the first match in this list. The values are independent of the Color constants:
// "yellow" gives FFFF00, while Color::Yellow has a green channel of 0.92.
constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"aqua", 0x00FFFF},   {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},
    {"green", 0x008000},  {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"grey", 0x808080},  {"lime", 0x00FF00},
    {"maroon", 0x800000}, {"magenta", 0xFF00FF},  {"lightblue", 0xADD8E6}, {"navy", 0x000080},  {"olive", 0x808000},
    {"orange", 0xFFA500}, {"purple", 0x800080},   {"silver", 0xC0C0C0},    {"red", 0xFF0000},   {"teal", 0x008080},
    {"white", 0xFFFFFF},  {"yellow", 0xFFFF00}};

// Clamping first keeps the result in 0..255, so two hex digits are enough; 0.5 becomes 127.5 and
// rounds to 128.
int ToByte(float channel) {
    return RoundToInt(Clamp01(channel) * 255);
}

// The sRGB curve is a straight line near black and a power above it.
float ToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

std::optional<Color> ParseDigits(std::string_view digits) {
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    if (!isShort && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const std::size_t width = isShort ? 1 : 2;
    // Alpha starts at 255, so text without alpha digits gives an opaque colour.
    unsigned bytes[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size() / width; ++i) {
        const char* first = digits.data() + i * width;
        // Checking where parsing stopped rejects a half-valid pair such as "1G".
        if (std::from_chars(first, first + width, bytes[i], 16).ptr != first + width) return std::nullopt;
        // Multiplying by 0x11 repeats the digit, so 8 becomes 0x88 and F becomes 0xFF.
        if (isShort) bytes[i] *= 0x11;
    }
    return Color::Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

Color Color::FromHsv(float h, float s, float v) {
    const auto channel = [&](float offset) {
        // Here k is a position on the hue circle in sixths. For h = 1/3 with s = v = 1, red, green
        // and blue get k = 1, 5 and 3, which gives 0, 1 and 0.
        const float k = Repeat(offset + h * 6, 6);
        return v - v * s * Clamp01(std::min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1)};
}

// Digits need the '#', so the output of HexRgb must have one put in front before it can be parsed
// again.
std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseDigits(text.substr(1));
    for (const auto& [name, rgb] : NamedColors) {
        if (EqualsIgnoreCase(text, name)) return Hex(rgb);
    }
    return std::nullopt;
}

Hsv Color::ToHsv() const {
    const float brightest = std::max({r, g, b}), chroma = brightest - std::min({r, g, b});
    // Returning here keeps greys and black away from the divisions by chroma and brightest.
    if (chroma <= 0 || brightest <= 0) return {0, 0, brightest};
    const float sixths = brightest == r   ? (g - b) / chroma
                         : brightest == g ? 2 + (b - r) / chroma
                                          : 4 + (r - g) / chroma;
    // Magenta has sixths = -1, which Repeat wraps from -1/6 to 5/6.
    return {Repeat(sixths / 6, 1), chroma / brightest, brightest};
}

std::string Color::HexRgb() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::string Color::HexRgba() const {
    return fmt::format("{}{:02X}", HexRgb(), ToByte(a));
}

Color Color::Linear() const {
    return {ToLinear(r), ToLinear(g), ToLinear(b), a};
}

}  // namespace engine
