// Types that say what a plain field stands for, to whoever authors it. They change nothing at run time.
#pragma once

#include <string>
#include <utility>

// Marks an enumeration field that holds a set of flags, so that it is edited as one.
struct EnumFlagsAttribute {
    std::string enumName;

    EnumFlagsAttribute() = default;
    explicit EnumFlagsAttribute(std::string enumName) : enumName(std::move(enumName)) {}
};

// An enumeration field that carries EnumFlagsAttribute. It is written and read as the enumeration itself.
template <class E>
struct EnumFlagsField {
    static inline const EnumFlagsAttribute attribute{};

    E value{};

    constexpr EnumFlagsField() = default;
    constexpr EnumFlagsField(E flags) : value(flags) {}
    constexpr operator E() const { return value; }
};

// A physics layer's number.
using LayerAttribute = int;
// An object tag.
using TagAttribute = std::string;
