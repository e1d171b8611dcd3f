/*
 * Converts numbers, angles and texts, and evaluates easing curves. The number functions keep no
 * state. The sanitizing and case conversions go through Pooled, which does the work once for each
 * distinct input and then returns the stored string. Each conversion has its own pool, since one
 * input gives a different result in each.
 */
#include <unordered_map>

#include "engine/core/Text.h"
#include "game/universal/Utils.h"

using namespace engine;

namespace Dorvu {
namespace {

using TextPool = std::unordered_map<std::string, std::string>;

constexpr std::string_view unsafeCharacters = "\"<>|:*?\\/";
constexpr std::string_view removeDigits = "0123456789-";
constexpr float BackOvershoot = 1.70158f, BackCubic = 2.70158f;
constexpr float FullTurn = 360, HalfTurn = 180;

TextPool sanitizedTextPool, sanitizedNumberedTextPool, titleTextPool, snakeTextPool;

// The transform runs only on a miss. Rehashing an unordered_map does not move its elements, so
// returned references outlast later insertions.
const std::string& Pooled(TextPool& pool, const std::string& text, const auto& transform) {
    const auto [entry, isNew] = pool.try_emplace(text);
    if (isNew) entry->second = transform();
    return entry->second;
}

std::string SeparateWords(std::string_view text, char separator) {
    std::string result;
    for (const char letter : text) {
        // Only ASCII capitals start a word, and each one in a run does: "topKMH" with a space
        // gives "top K M H". A leading capital gets no separator because the result is still
        // empty.
        if (!result.empty() && letter >= 'A' && letter <= 'Z') result += separator;
        result += letter;
    }
    return result;
}

float Cube(float value) {
    return value * value * value;
}

}  // namespace

float Utils::ScaleRange(float currentValue, float oldMinValue, float oldMaxValue, float newMinValue,
                        float newMaxValue) {
    // Maps 5 from 0..10 to 150 in 100..200. Nothing is clamped, so 15 gives 250. The old bounds
    // must differ, as their difference is the divisor.
    return (currentValue - oldMinValue) / (oldMaxValue - oldMinValue) * (newMaxValue - newMinValue) + newMinValue;
}

float Utils::FixRotationDegrees(float degrees, RotationRange rotationRange) {
    // 270 becomes Repeat(450, 360) - 180 = -90. The half turn added first is what puts the seam at
    // 180, which itself comes out as -180.
    if (rotationRange != RotationRange::ZeroTo360) return Repeat(degrees + HalfTurn, FullTurn) - HalfTurn;
    // Rounding up leaves a value above -360 and at most 0, which the next line lifts when
    // negative: 370 - 2 * 360 = -350, then 10. A full 360 gives 0.
    const float wrapped = degrees - CeilToInt(degrees / FullTurn) * FullTurn;
    return wrapped < 0 ? wrapped + FullTurn : wrapped;
}

bool Utils::ContainsLayer(LayerMask mask, int layer) {
    // Wrapping keeps the bit within the 32 of the mask, so layer 33 tests the same bit as layer 1.
    return (mask & LayerBit(Wrap(layer, 32))) != 0;
}

const std::string& Utils::SanitizeText(const std::string& text, bool allowNumbers) {
    return Pooled(allowNumbers ? sanitizedNumberedTextPool : sanitizedTextPool, text, [&] {
        std::string result = Trim(Replace(text, "(Clone)", ""));
        std::erase_if(result, [&](char letter) {
            // Where char is signed, bytes above 127 are negative; without the cast, every
            // non-ASCII letter would count as a control character and vanish.
            const bool isControl = static_cast<unsigned char>(letter) < ' ';
            return isControl || unsafeCharacters.find(letter) != std::string_view::npos ||
                   (!allowNumbers && removeDigits.find(letter) != std::string_view::npos);
        });
        return result;
    });
}

const std::string& Utils::CamelCaseToTitleCase(const std::string& text) {
    // This hands back the caller's own string, not a pooled one, so it lives only as long as the
    // argument does.
    if (text.empty()) return text;
    return Pooled(titleTextPool, text,
                  [&] { return SeparateWords(text, ' ').replace(0, 1, ToUpper(text.substr(0, 1))); });
}

const std::string& Utils::PascalCaseToSnakeCase(const std::string& text) {
    if (text.empty()) return text;
    // Lower case comes last because the capitals mark the words: "MaxSpeed" becomes "Max_Speed",
    // then "max_speed".
    return Pooled(snakeTextPool, text, [&] { return ToLower(SeparateWords(text, '_')); });
}

std::string Utils::RandomGUID() {
    return NewGuid();
}

// The input is clamped, and the named curves run from 0 to 1. The Back curves leave that range on
// the way: EaseInBack gives about -0.09 at 0.5.
float Utils::Easing(float input, Easings easingMethod) {
    const float x = Clamp01(input);
    switch (easingMethod) {
        case Easings::EaseInSine: return 1 - std::cos(x * Pi * 0.5f);
        case Easings::EaseOutSine: return std::sin(x * Pi * 0.5f);
        case Easings::EaseInCubic: return Cube(x);
        // Despite its name, it eases both in and out.
        case Easings::EaseOutCubic: return x < 0.5f ? 4 * Cube(x) : 1 - Cube(2 - 2 * x) / 2;
        case Easings::EaseInCirc: return 1 - std::sqrt(1 - Square(x));
        case Easings::EaseOutCirc: return std::sqrt(1 - Square(x - 1));
        // The power alone would give about 0.001 at 0, so the exact start is a case of its own, as
        // is the exact end of EaseOutExpo.
        case Easings::EaseInExpo: return x == 0 ? 0 : std::exp2(10 * x - 10);
        case Easings::EaseOutExpo: return x == 1 ? 1 : 1 - std::exp2(-10 * x);
        case Easings::EaseInBack: return Square(x) * (BackCubic * x - BackOvershoot);
        case Easings::EaseOutBack: {
            const double rest = x - 1;
            return 1 + BackCubic * static_cast<float>(std::pow(rest, 3)) +
                   BackOvershoot * static_cast<float>(std::pow(rest, 2));
        }
        default: return x;
    }
}

}  // namespace Dorvu
