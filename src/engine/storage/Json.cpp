/*
 * Converts between JSON text and the engine's own Json tree, with nlohmann's library doing the
 * parsing and printing. Parsing feeds the library's events to a builder that keeps a stack of
 * unfinished containers, and dumping copies the tree into the library's ordered value first. An
 * object is two parallel lists, keys and items, which have to stay equally long and in the same
 * order; the builder, the lookups and Set all rely on that.
 */
#include "engine/storage/Json.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Lists.h"

namespace engine {
namespace {

constexpr std::size_t DeepestNesting = 100;
constexpr int IndentWidth = 4;

// Builds the value as the parser reports it, which lets it stop at a depth that would overflow the stack.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Json root;
    // Preset because the parser calls parse_error only for its own failures. When Open returns
    // false, parsing just stops and this text remains.
    std::string error = "The JSON is nested too deeply";

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(Json::Bool(value)); }
    bool number_integer(std::int64_t value) override { return Put(Json::Integer(value)); }
    bool number_unsigned(std::uint64_t value) override {
        // The parser reports integers without a minus sign as unsigned. Those beyond INT64_MAX do
        // not fit the integer field and become doubles, which may round them.
        return Put(value <= INT64_MAX ? Json::Integer(value) : Json::Real(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Put(Json::Real(value)); }
    bool string(std::string& value) override { return Put(Json::String(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        open.back().keys.push_back(std::move(name));
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& failure) override {
        const std::string message = failure.what();
        // Drops the library's "[json.exception...] " prefix and keeps the readable part.
        error = message.substr(message.find("] ") + 2);
        return false;
    }

private:
    // With nothing open the value is the root; otherwise it joins the innermost container. For an
    // object, key() has already added the matching name.
    bool Put(Json value) {
        (open.empty() ? root : open.back().items.emplace_back()) = std::move(value);
        return true;
    }
    bool Open(Json container) {
        open.push_back(std::move(container));
        // The 100th level is accepted and the 101st stops the parse.
        return open.size() <= DeepestNesting;
    }
    bool Close() {
        // A container reaches its parent only when complete. For {"a":[1]}, the 1 goes into the
        // array, closing the array puts it into the object under "a", and closing the object makes
        // it the root.
        Json container = std::move(open.back());
        open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Json> open;
};

// Recurses once per level of nesting. The ordered type keeps keys in the tree's order, where the
// plain one would sort them.
nlohmann::ordered_json ToLibrary(const Json& json) {
    switch (json.type) {
        case Json::Type::Null: return nullptr;
        case Json::Type::Bool: return json.integer != 0;
        case Json::Type::Integer: return json.integer;
        case Json::Type::Real: return json.real;
        case Json::Type::String: return json.text;
        case Json::Type::Array:
        case Json::Type::Object: break;
    }
    const bool isArray = json.type == Json::Type::Array;
    // Starting from the right empty container makes an empty array print as [] and an empty object
    // as {}, not as null.
    auto result = isArray ? nlohmann::ordered_json::array() : nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < json.items.size(); ++i) {
        (isArray ? result[i] : result[json.keys[i]]) = ToLibrary(json.items[i]);
    }
    return result;
}

}  // namespace

Json Json::Bool(bool value) {
    return {.type = Type::Bool, .integer = value};
}

Json Json::Integer(std::int64_t value) {
    return {.type = Type::Integer, .integer = value};
}

Json Json::Real(double value) {
    return {.type = Type::Real, .real = value};
}

// Goes through the shortest digits that identify the float, so 0.1f is stored as 0.1 and not as
// 0.10000000149011612. If those digits do not lead back to the same float, as with NaN, the plain
// widened value is used.
Json Json::Float(float value) {
    char digits[32];
    double nearest = 0;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, nearest);
    return Real(static_cast<float>(nearest) == value ? nearest : value);
}

Json Json::String(std::string value) {
    return {.type = Type::String, .text = std::move(value)};
}

Json Json::Array() {
    return {.type = Type::Array};
}

Json Json::Object() {
    return {.type = Type::Object};
}

// On failure the reason goes to error, which may be null; on success error is left alone.
std::optional<Json> Json::Parse(std::string_view source, std::string* error) {
    TreeBuilder builder;
    if (nlohmann::json::sax_parse(source, &builder)) return std::move(builder.root);
    if (error) *error = builder.error;
    return std::nullopt;
}

std::string Json::Dump(Style style) const {
    const int indent = style == Style::Indented ? IndentWidth : -1;
    // An indent of -1 prints everything on one line. Text stays UTF-8 instead of being escaped to
    // ASCII, and invalid bytes become the replacement character where the default handler would
    // throw.
    return ToLibrary(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The pointer leads into items, so a Set that adds a key may leave it dangling.
const Json* Json::Find(std::string_view key) const {
    const int index = IndexOf(keys, key);
    return index < 0 ? nullptr : &items[index];
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

// A known key keeps its place and gets the new value; a new one goes to the end of both lists.
void Json::Set(std::string_view key, Json value) {
    if (Json* known = Find(key)) {
        *known = std::move(value);
    } else {
        keys.emplace_back(key);
        items.push_back(std::move(value));
    }
}

}  // namespace engine
