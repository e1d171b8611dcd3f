// A JSON value. Objects keep their keys in order, integers are exact to 64 bits, and floats survive a round trip.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Json {
    enum class Type { Null, Bool, Integer, Real, String, Array, Object };
    enum class Style { Compact, Indented };

    Type type = Type::Null;
    std::int64_t integer = 0;  // also a Bool's 0 or 1
    double real = 0;
    std::string text{};
    std::vector<Json> items{};        // an Array's elements or an Object's values
    std::vector<std::string> keys{};  // an Object's, one for each item

    static Json Bool(bool value);
    static Json Integer(std::int64_t value);
    static Json Real(double value);
    // Written in the shortest form that reads back as the same float.
    static Json Float(float value);
    static Json String(std::string value);
    static Json Array();
    static Json Object();

    // None, and the reason, for text that is not JSON or is nested absurdly deep.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    std::string Dump(Style style = Style::Compact) const;

    bool IsNumber() const { return type == Type::Integer || type == Type::Real; }
    double Number() const { return type == Type::Integer ? static_cast<double>(integer) : real; }
    // Null when this is no object or lacks the key.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    void Set(std::string_view key, Json value);
};

}  // namespace engine
