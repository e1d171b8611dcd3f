// Texts and numbers as texts, the same whatever the machine's locale. Case is folded for ASCII letters only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

// Empty or all white space.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool StartsWithIgnoreCase(std::string_view text, std::string_view start);
std::string Replace(std::string_view text, std::string_view part, std::string_view with);
// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// The whole text must be the number; white space around it is allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Rounded halves go away from zero.
// In groups of three as the system's language writes them: 1,234,567 in English, 1.234.567 in Turkish.
std::string FormatGrouped(std::int64_t value);
std::string FormatFixed(double value, int decimals);       // 2.50
std::string FormatTrimmed(double value, int maxDecimals);  // 2.5, 3
std::string FormatShortest(float value);                   // 0.1, 100000: never with an exponent
inline const char* FormatBool(bool value) {
    return value ? "True" : "False";
}

// 36 characters, lower case.
std::string NewGuid();
// Makes NewGuid repeatable.
void SeedGuids(std::uint64_t seed);

// "Dorvu::UIWindow" and "UIWindow".
std::string TypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
