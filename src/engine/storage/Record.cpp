/*
 * Converts values to and from JSON, one Codec for each type, and carries a record's fields through
 * Archive. A Read returns false when the form is wrong, and its caller reports that under the path
 * held in the context's trail. Most leave the target untouched in that case, which is how a field
 * keeps its default. Composite types go through ReadComponents or the list codec, so a bad part is
 * reported by itself without failing the whole.
 */
#include "engine/storage/Record.h"

#include "engine/core/Lists.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

namespace engine {
namespace {

// Takes a real number too if it is whole: 3.0 reads as 3, while 2.5 is refused. The limit lies
// just below 2^53, up to which a double holds every integer exactly, and it keeps the cast within
// 64 bits. A number outside the target's range, such as -1 for an unsigned type, is refused rather
// than wrapped.
template <class Integer>
bool ReadInteger(const Json& json, Integer& value) {
    constexpr double LargestExact = 9e15;
    const bool isWhole =
        json.type == Json::Type::Real && std::abs(json.real) < LargestExact && json.real == std::trunc(json.real);
    if (json.type != Json::Type::Integer && !isWhole) return false;
    const std::int64_t number = isWhole ? static_cast<std::int64_t>(json.real) : json.integer;
    if (!std::in_range<Integer>(number)) return false;
    value = static_cast<Integer>(number);
    return true;
}

// One letter names each component.
Json WriteComponents(std::string_view letters, std::initializer_list<float> values) {
    Json json = Json::Object();
    // The number of items so far picks the letter: none yet gives the first, one gives the second.
    // This needs distinct letters, at least as many as there are values.
    for (float value : values) json.Set(letters.substr(json.items.size(), 1), Json::Float(value));
    return json;
}

// A list may be shorter than the components but not longer: [1, 2] read into x, y, z sets x and y
// and keeps z. Past the list's end Find is asked instead, and gives null because an array has no
// keys. The result is true even if single components did not fit, as ReadPart has reported those.
bool ReadComponents(const Json& json, std::string_view letters, std::vector<float*> values, ReadContext& context) {
    const bool isList = json.type == Json::Type::Array && json.items.size() <= values.size();
    if (!isList && json.type != Json::Type::Object) return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string letter(letters.substr(i, 1));
        const Json* part = isList && i < json.items.size() ? &json.items[i] : json.Find(letter);
        if (part) ReadPart(*part, *values[i], letter, context);
    }
    return true;
}

}  // namespace

void ReadContext::Report(std::string_view problem) {
    problems.push_back(Join(trail, ".").append(": ").append(problem));
}

// Writes when there is a target, otherwise reads. The field's type is erased here, so the pointer
// must be to the type that both functions cast it to, as operator() ensures.
void Archive::Carry(std::string_view key, void* field, Json (*write)(const void*),
                    bool (*read)(const Json&, void*, ReadContext&)) {
    if (target) return target->Set(key, write(field));
    const Json* json = source->Find(key);
    if (!json) return;
    // Noted before the value is looked at, so that a null or mistyped field is not also reported
    // as unknown.
    known.push_back(json);
    context->trail.emplace_back(key);
    if (json->type != Json::Type::Null && !read(*json, field, *context)) context->Report("wrong type or value");
    context->trail.pop_back();
}

// For reading only, and after every field has been carried, since a key counts as known once Carry
// has found it. The match is by the item's address, so the source must not change in between.
void Archive::ReportUnknownKeys() const {
    for (std::size_t i = 0; i < source->keys.size(); ++i) {
        if (source->keys[i].starts_with('$') || Contains(known, &source->items[i])) continue;
        context->trail.push_back(source->keys[i]);
        context->Report("unknown field");
        context->trail.pop_back();
    }
}

Json Codec<bool>::Write(const bool& value) {
    return Json::Bool(value);
}

bool Codec<bool>::Read(const Json& json, bool& value, ReadContext&) {
    // The numbers 0 and 1 are not taken for a bool, though a Bool keeps its value in the same
    // member.
    if (json.type == Json::Type::Bool) value = json.integer != 0;
    return json.type == Json::Type::Bool;
}

Json Codec<int>::Write(const int& value) {
    return Json::Integer(value);
}

bool Codec<int>::Read(const Json& json, int& value, ReadContext&) {
    return ReadInteger(json, value);
}

Json Codec<std::uint32_t>::Write(const std::uint32_t& value) {
    return Json::Integer(value);
}

bool Codec<std::uint32_t>::Read(const Json& json, std::uint32_t& value, ReadContext&) {
    return ReadInteger(json, value);
}

Json Codec<std::int64_t>::Write(const std::int64_t& value) {
    return Json::Integer(value);
}

bool Codec<std::int64_t>::Read(const Json& json, std::int64_t& value, ReadContext&) {
    return ReadInteger(json, value);
}

Json Codec<float>::Write(const float& value) {
    return Json::Float(value);
}

bool Codec<float>::Read(const Json& json, float& value, ReadContext&) {
    // Checked after narrowing, so that a number that is finite as a double but too large for a
    // float, such as 1e300, is refused.
    const auto number = static_cast<float>(json.Number());
    if (!json.IsNumber() || !std::isfinite(number)) return false;
    value = number;
    return true;
}

Json Codec<double>::Write(const double& value) {
    return Json::Real(value);
}

bool Codec<double>::Read(const Json& json, double& value, ReadContext&) {
    // An Integer is accepted too, but beyond 2^53 it may be rounded.
    if (json.IsNumber()) value = json.Number();
    return json.IsNumber();
}

Json Codec<std::string>::Write(const std::string& value) {
    return Json::String(value);
}

bool Codec<std::string>::Read(const Json& json, std::string& value, ReadContext&) {
    if (json.type == Json::Type::String) value = json.text;
    return json.type == Json::Type::String;
}

Json Codec<Json>::Write(const Json& value) {
    return value;
}

bool Codec<Json>::Read(const Json& json, Json& value, ReadContext&) {
    // Any form fits. A null does not get this far from a record's field or a list's element, as
    // Carry and ReadPart stop it first.
    value = json;
    return true;
}

Json Codec<Vec2>::Write(const Vec2& v) {
    return WriteComponents("xy", {v.x, v.y});
}

bool Codec<Vec2>::Read(const Json& json, Vec2& v, ReadContext& context) {
    return ReadComponents(json, "xy", {&v.x, &v.y}, context);
}

Json Codec<Vec3>::Write(const Vec3& v) {
    return WriteComponents("xyz", {v.x, v.y, v.z});
}

bool Codec<Vec3>::Read(const Json& json, Vec3& v, ReadContext& context) {
    return ReadComponents(json, "xyz", {&v.x, &v.y, &v.z}, context);
}

Json Codec<Vec4>::Write(const Vec4& v) {
    return WriteComponents("xyzw", {v.x, v.y, v.z, v.w});
}

bool Codec<Vec4>::Read(const Json& json, Vec4& v, ReadContext& context) {
    return ReadComponents(json, "xyzw", {&v.x, &v.y, &v.z, &v.w}, context);
}

Json Codec<Quat>::Write(const Quat& q) {
    return WriteComponents("xyzw", {q.x, q.y, q.z, q.w});
}

bool Codec<Quat>::Read(const Json& json, Quat& q, ReadContext& context) {
    // The four numbers are stored as they stand, without normalising.
    return ReadComponents(json, "xyzw", {&q.x, &q.y, &q.z, &q.w}, context);
}

Json Codec<Color>::Write(const Color& c) {
    return WriteComponents("rgba", {c.r, c.g, c.b, c.a});
}

bool Codec<Color>::Read(const Json& json, Color& c, ReadContext& context) {
    // A string that Color::Parse does not accept falls through to ReadComponents, which refuses
    // strings, so it ends as a wrong value.
    const std::optional<Color> named = Color::Parse(json.text);
    if (named) c = *named;
    return named || ReadComponents(json, "rgba", {&c.r, &c.g, &c.b, &c.a}, context);
}

Json Codec<Curve>::Write(const Curve& curve) {
    std::vector<std::vector<float>> rows;
    rows.reserve(curve.keys.size());
    for (const Curve::Key& key : curve.keys) rows.push_back({key.time, key.value, key.inTangent, key.outTangent});
    return detail::WriteList(rows);
}

// Rows of two and four numbers may be mixed. In [[0, 0], [1, 2, 0, 0]] the first key keeps the
// tangents that Smooth gave it and the second takes its own zeros. A row of any other length
// refuses the whole curve before it is assigned.
bool Codec<Curve>::Read(const Json& json, Curve& curve, ReadContext& context) {
    std::vector<std::vector<float>> rows;
    if (!Codec<decltype(rows)>::Read(json, rows, context)) return false;
    std::vector<Vec2> points;
    for (const std::vector<float>& row : rows) {
        if (row.size() != 2 && row.size() != 4) return false;
        points.push_back({row[0], row[1]});
    }
    curve = Curve::Smooth(points);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Relies on Smooth giving one key for each point, in the order of the rows.
        if (rows[i].size() == 4) curve.keys[i] = {rows[i][0], rows[i][1], rows[i][2], rows[i][3]};
    }
    return true;
}

Json Codec<Template>::Write(const Template& value) {
    return Json::String(value.Name());
}

bool Codec<Template>::Read(const Json& json, Template& value, ReadContext&) {
    // Any string is accepted here; whether the key names a template is not reported as a read
    // problem.
    if (json.type == Json::Type::String) value = Template(json.text);
    return json.type == Json::Type::String;
}

}  // namespace engine
