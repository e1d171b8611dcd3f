// Enumerations to and from their member names. List the members once, beside the enumeration, at namespace scope:
//
//     enum class Gear { Reverse = -1, Neutral, Drive };
//     ENUM_NAMES(Gear, Reverse, Neutral, Drive)
//
// Data assets may then name a member in place of its number.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
struct EnumTable {
    std::vector<std::string> names;
    std::vector<long long> values;

    template <class E>
    EnumTable(const char* nameList, std::initializer_list<E> members) : names(SplitNames(nameList)) {
        for (E member : members) values.push_back(static_cast<long long>(member));
    }
    static std::vector<std::string> SplitNames(const char* nameList);
    std::string Name(long long value) const;
    std::optional<long long> Value(std::string_view name, bool ignoreCase) const;
};
}  // namespace detail

#define ENUM_NAMES(Type, ...)                                                        \
    inline const ::engine::detail::EnumTable& EnumTableOf(Type) {                    \
        using enum Type;                                                             \
        static const ::engine::detail::EnumTable table(#__VA_ARGS__, {__VA_ARGS__}); \
        return table;                                                                \
    }

template <class E>
concept NamedEnum = requires(E value) {
    EnumTableOf(value);
};

// The number, for a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).Name(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto value = EnumTableOf(E{}).Value(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> members;
    for (long long value : EnumTableOf(E{}).values) members.push_back(static_cast<E>(value));
    return members;
}

}  // namespace engine
