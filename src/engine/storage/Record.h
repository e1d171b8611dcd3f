// A record is a plain struct that lists its fields once, for JSON both ways:
//
//     struct Score {
//         int best = 0;
//         std::vector<float> laps;
//         void Fields(engine::Archive& a) { a("best", best)("laps", laps); }
//     };
//
// It may also have BeforeWrite() and AfterRead(). A missing, null or mistyped key keeps the field's default, and an
// unknown key is ignored. Enumerations are written as numbers. To give another type a form, specialise Codec.
#pragma once

#include <array>
#include <limits>
#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "engine/storage/Json.h"

namespace engine {

struct Vec2;
struct Vec3;
struct Vec4;
class Quat;
struct Color;
struct Curve;
class Template;

// Where in a document a value is being read, and what was wrong so far.
struct ReadContext {
    std::vector<std::string> trail;
    std::vector<std::string> problems;  // "cars.2.price: wrong type"

    void Report(std::string_view problem);
};

// static Json Write(const T&); static bool Read(const Json&, T&, ReadContext&), false for a value of the wrong form.
template <class T>
struct Codec;

// Reads one member or element, reporting it when it does not fit.
template <class T>
bool ReadPart(const Json& json, T& value, std::string name, ReadContext& context) {
    if (json.type == Json::Type::Null) return false;
    context.trail.push_back(std::move(name));
    const bool fits = Codec<T>::Read(json, value, context);
    if (!fits) context.Report("wrong type or value");
    context.trail.pop_back();
    return fits;
}

// Carries a record's fields to or from a JSON object.
class Archive {
public:
    explicit Archive(Json& target) : target(&target) {}
    Archive(const Json& source, ReadContext& context) : source(&source), context(&context) {}

    bool IsReading() const { return source != nullptr; }

    template <class T>
    Archive& operator()(std::string_view key, T& field) {
        Carry(
            key, &field, [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
            [](const Json& json, void* value, ReadContext& c) {
                return Codec<T>::Read(json, *static_cast<T*>(value), c);
            });
        return *this;
    }

    // Keys that begin with '$' belong to the asset loader.
    void ReportUnknownKeys() const;

private:
    void Carry(std::string_view key, void* field, Json (*write)(const void*),
               bool (*read)(const Json&, void*, ReadContext&));

    Json* target = nullptr;
    const Json* source = nullptr;
    ReadContext* context = nullptr;
    std::vector<const Json*> known;
};

template <class T>
concept Record = requires(T& record, Archive& archive) {
    record.Fields(archive);
};

template <Record T>
struct Codec<T> {
    static Json Write(const T& value) {
        T& record = const_cast<T&>(value);  // one list of fields serves both ways
        if constexpr (requires { record.BeforeWrite(); }) record.BeforeWrite();
        Json json = Json::Object();
        Archive archive(json);
        record.Fields(archive);
        return json;
    }
    static bool Read(const Json& json, T& record, ReadContext& context) {
        if (json.type != Json::Type::Object) return false;
        Archive archive(json, context);
        record.Fields(archive);
        archive.ReportUnknownKeys();
        if constexpr (requires { record.AfterRead(); }) record.AfterRead();
        return true;
    }
};

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a type.
#define DECLARE_CODEC(Type)                                                    \
    template <>                                                                \
    struct Codec<Type> {                                                       \
        static Json Write(const Type& value);                                  \
        static bool Read(const Json& json, Type& value, ReadContext& context); \
    }
// NOLINTEND(bugprone-macro-parentheses)
DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(std::uint32_t);
DECLARE_CODEC(std::int64_t);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Json);
// Written as {"x", "y", ...} and {"r", "g", "b", "a"}; also read from [1, 2, 3] and, a colour, from "#RRGGBB".
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec4);
DECLARE_CODEC(Quat);
DECLARE_CODEC(Color);
// [[time, value, inTangent, outTangent], ...]; also read from [[time, value], ...] as a smooth line.
DECLARE_CODEC(Curve);
// Its key.
DECLARE_CODEC(Template);

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static Json Write(E value) { return Json::Integer(static_cast<std::int64_t>(value)); }
    static bool Read(const Json& json, E& value, ReadContext& context) {
        if constexpr (NamedEnum<E>) {
            if (const auto member = ParseEnum<E>(json.text)) {
                value = *member;
                return true;
            }
        }
        int number = 0;
        if (!Codec<int>::Read(json, number, context)) return false;
        value = static_cast<E>(number);
        return true;
    }
};

namespace detail {
template <class List>
Json WriteList(const List& list) {
    Json json = Json::Array();
    for (const auto& element : list) json.items.push_back(Codec<typename List::value_type>::Write(element));
    return json;
}
}  // namespace detail

// An element that does not fit keeps its place, with the default value.
template <class T>
struct Codec<std::vector<T>> {
    static Json Write(const std::vector<T>& list) { return detail::WriteList(list); }
    static bool Read(const Json& json, std::vector<T>& list, ReadContext& context) {
        if (json.type != Json::Type::Array) return false;
        list.clear();
        for (const Json& item : json.items) {
            T element{};
            ReadPart(item, element, std::to_string(list.size()), context);
            list.push_back(std::move(element));
        }
        return true;
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static Json Write(const std::array<T, N>& list) { return detail::WriteList(list); }
    static bool Read(const Json& json, std::array<T, N>& list, ReadContext& context) {
        if (json.type != Json::Type::Array) return false;
        for (std::size_t i = 0; i < N && i < json.items.size(); ++i) {
            ReadPart(json.items[i], list[i], std::to_string(i), context);
        }
        return true;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json{}; }
    static bool Read(const Json& json, std::optional<T>& value, ReadContext& context) {
        T read{};
        if (!Codec<T>::Read(json, read, context)) return false;
        value = std::move(read);
        return true;
    }
};

// A record that is handed out while its list changes. It is written in place, and as null when there is none.
template <Record T>
struct Codec<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& record) { return record ? Codec<T>::Write(*record) : Json{}; }
    static bool Read(const Json& json, std::shared_ptr<T>& record, ReadContext& context) {
        if (!record) record = std::make_shared<T>();
        return Codec<T>::Read(json, *record, context);
    }
};

template <class T, class Equal>
struct Codec<OrderedMap<std::string, T, Equal>> {
    static Json Write(const OrderedMap<std::string, T, Equal>& map) {
        Json json = Json::Object();
        for (const auto& [key, value] : map) json.Set(key, Codec<T>::Write(value));
        return json;
    }
    static bool Read(const Json& json, OrderedMap<std::string, T, Equal>& map, ReadContext& context) {
        if (json.type != Json::Type::Object) return false;
        map.Clear();
        for (std::size_t i = 0; i < json.keys.size(); ++i)
            ReadPart(json.items[i], map[json.keys[i]], json.keys[i], context);
        return true;
    }
};

template <class T>
std::string ToJson(const T& value, Json::Style style = Json::Style::Compact) {
    return Codec<T>::Write(value).Dump(style);
}

// Reads over the value's present fields. False, and the reason, when the text is not JSON or not of T's form.
template <class T>
bool ReadJson(std::string_view text, T& value, std::string* error = nullptr) {
    const std::optional<Json> json = Json::Parse(text, error);
    ReadContext context;
    if (json && Codec<T>::Read(*json, value, context)) return true;
    if (json && error) *error = "The JSON has the wrong form";
    return false;
}

template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    T value{};
    return ReadJson(text, value, error) ? std::optional(std::move(value)) : std::nullopt;
}

}  // namespace engine
