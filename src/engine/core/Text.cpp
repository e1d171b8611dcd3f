/*
 * Trimming feeds the number parsers, splitting and case folding feed the enum tables, and
 * fixed-point formatting feeds the trimmed form. Conversions go through std::from_chars,
 * std::to_chars and fmt, so the locale plays no part; only FormatGrouped looks at the system
 * language. Nothing is kept between calls except the random stream that NewGuid and SeedGuids
 * share.
 */
#include "engine/core/Text.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <random>

#include "engine/core/App.h"
#include "engine/core/Enum.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\r\f\v";

// Written out because std::tolower follows the C locale and is undefined for negative chars, which
// UTF-8 bytes can be.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // fails instead of reading as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Stopping early is a failure too: "12px" ends at the p and gives nothing.
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

RandomStream& GuidStream() {
    static RandomStream stream(std::uint64_t{std::random_device{}()} << 32 | std::random_device{}());
    return stream;
}

}  // namespace

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(WhiteSpace) == text.npos;
}

std::string Trim(std::string_view text) {
    // Blank text has no first character to find, and remove_prefix with npos would be undefined.
    if (IsBlank(text)) return {};
    text.remove_prefix(text.find_first_not_of(WhiteSpace));
    return std::string(text.substr(0, text.find_last_not_of(WhiteSpace) + 1));
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToLower(text), ToLower(part));
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view start) {
    return EqualsIgnoreCase(text.substr(0, start.size()), start);
}

std::string Replace(std::string_view text, std::string_view part, std::string_view with) {
    std::string result;
    // An empty part would match at 0 forever, so it skips the loop. Inserted text is not searched
    // again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at; !part.empty() && (at = text.find(part)) != text.npos; text.remove_prefix(at + part.size())) {
        result.append(text.substr(0, at)).append(with);
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) result.append(&piece == pieces.data() ? "" : separator).append(piece);
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = ParseNumber<float>(text);
    // std::from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FormatGrouped(std::int64_t value) {
    constexpr std::string_view GroupingByPoint[] = {"German", "Italian", "Portuguese", "Spanish", "Turkish"};
    const bool byPoint = std::ranges::find(GroupingByPoint, App::systemLanguage) != std::end(GroupingByPoint);
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an insertion does not shift the positions still to come: 1234567
    // gets marks at 4, then 1. Stopping at firstDigit keeps -123456 from becoming "-,123,456".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, byPoint ? '.' : ',');
    return text;
}

std::string FormatFixed(double value, int decimals) {
    // A float such as 1.005f lies a hair below the half that it stands for.
    const double scale = std::pow(10.0, decimals), scaled = value * scale;
    // The nudge away from zero grows with the value up to 0.001 of the last decimal. 1.005f at two
    // decimals scales to about 100.4999995, a nudge of about 0.00001 lifts it past 100.5, and 1.01
    // comes out.
    const double hair = std::copysign(std::fmin(std::abs(scaled) * 1e-7, 1e-3), scaled);
    const double rounded = std::round(scaled + hair) / scale;
    // Negative zero equals zero, so -0.001 at two decimals gives 0.00 and not -0.00.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatTrimmed(double value, int maxDecimals) {
    std::string text = FormatFixed(value, maxDecimals);
    if (!Contains(text, ".")) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string FormatShortest(float value) {
    char buffer[64];
    // std::to_chars writes no terminating null, so the string ends at the returned pointer.
    return {buffer, std::to_chars(buffer, std::end(buffer), value == 0 ? 0.0f : value, std::chars_format::fixed).ptr};
}

std::string NewGuid() {
    std::uint32_t words[4];
    for (std::uint32_t& word : words) word = GuidStream().Bits();
    // A version 4 UUID: the literal 4 is the version digit, and the shift by 18 leaves 14 bits
    // below the 0x8000 mark, so that group starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xFFF,
                       words[2] >> 18 | 0x8000, words[2] & 0xFFFF, words[3]);
}

void SeedGuids(std::uint64_t seed) {
    GuidStream() = RandomStream(~seed);
}

std::string TypeName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free; when it fails it returns null and the
    // raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Searching back from the first '<' ignores scopes inside template arguments:
    // "engine::Ref<engine::Object>" becomes "Ref<engine::Object>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

std::vector<std::string> detail::EnumTable::SplitNames(const char* nameList) {
    std::vector<std::string> names = Split(nameList, ',');
    for (std::string& name : names) name = Trim(name);
    return names;
}

std::string detail::EnumTable::Name(long long value) const {
    const auto found = std::ranges::find(values, value);
    // values and names run in parallel. If two names share a value the first listed wins, and an
    // unlisted value comes out as its number.
    return found == values.end() ? std::to_string(value) : names[found - values.begin()];
}

std::optional<long long> detail::EnumTable::Value(std::string_view name, bool ignoreCase) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (ignoreCase ? EqualsIgnoreCase(names[i], name) : names[i] == name) return values[i];
    }
    return std::nullopt;
}

}  // namespace engine
