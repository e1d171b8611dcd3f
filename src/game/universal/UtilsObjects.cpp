/*
 * Works on scene objects and their assets: it walks object trees, swaps materials for copies,
 * resizes textures and adds components by class name. AddScript looks the class up in
 * ScriptType::All, adds the component and passes each property to SetFieldValue. That function
 * sets a field by way of JSON: it writes the component out, changes one value and reads everything
 * back.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/universal/BackButtonHistoryManager.h"
#include "game/universal/InternetStatus.h"
#include "game/universal/Referencer.h"
#include "game/universal/RopeConnection.h"
#include "game/universal/RopeSpiral.h"
#include "game/universal/RopeVelocityBasedOffset.h"
#include "game/universal/ScriptType.h"
#include "game/universal/UIWindowManager.h"
#include "game/universal/UIWindowSelectGroup.h"
#include "game/universal/Utils.h"

using namespace engine;

namespace Dorvu {
namespace {

Color SampleBilinear(const PixelBuffer& pixels, Vec2 uv) {
    // Pixel centres lie at half steps, hence the 0.5: at width 4, uv.x = 0.375 gives x = 1,
    // exactly pixel 1. At uv.x = 0, left is -1, so Pixel gets asked for positions just outside the
    // picture.
    const float x = uv.x * pixels.Width() - 0.5f, y = uv.y * pixels.Height() - 0.5f;
    const int left = FloorToInt(x), bottom = FloorToInt(y);
    const auto row = [&](int at) { return Lerp(pixels.Pixel(left, at), pixels.Pixel(left + 1, at), x - left); };
    return Lerp(row(bottom), row(bottom + 1), y - bottom);
}

// Vectors, rotations and colours are values: a path reaches only a copy of one.
bool IsValueType(const Json& field) {
    // The test is that each key has one letter, as in x, y, z. An object without keys passes it
    // too.
    return field.type == Json::Type::Object &&
           std::all_of(field.keys.begin(), field.keys.end(), [](const std::string& key) { return key.size() == 1; });
}

// Anything that is no number or truth value stays a text, which is also how an enumeration takes a member's name.
Json ConvertText(const std::string& value, const Json& field) {
    if (field.type == Json::Type::String) return Json::String(value);
    // Lower case lets "True" parse as a truth value. The fallback returns the text as it was
    // given, so a member's name keeps its capitals.
    const std::optional<Json> parsed = Json::Parse(ToLower(value));
    return parsed && (parsed->IsNumber() || parsed->type == Json::Type::Bool) ? *parsed : Json::String(value);
}

void SetFieldValue(const ScriptType& type, Component& component, const Utils::ScriptPropertyData& property) {
    // Only fields that carryFields writes can be named; for others the search below throws.
    Json fields = Json::Object();
    Archive writer(fields);
    type.carryFields(component, writer);

    const std::vector<std::string> path = Split(property.name, '.');
    Json* field = &fields;
    bool reachesCopy = false;
    for (const std::string& name : path) {
        // For "offset.x" the second step starts from a value type and sets the flag. The walk
        // still goes on, so a wrong name after it throws as well. The root is exempt, since a
        // component may itself have only one-letter fields.
        reachesCopy |= field != &fields && IsValueType(*field);
        field = field->Find(name);
        if (!field) throw std::invalid_argument(type.fullName + " has no field " + property.name);
    }
    if (reachesCopy) return;
    *field = ConvertText(property.value, *field);

    ReadContext context;
    Archive reader(fields, context);
    type.carryFields(component, reader);
    if (!context.problems.empty()) throw std::invalid_argument(type.fullName + "." + context.problems.front());
}

}  // namespace

std::vector<ScriptType>& ScriptType::All() {
    // Built at the first call. GetTypeByName hands out pointers to these entries, so adding a type
    // later can leave earlier pointers dangling.
    static std::vector<ScriptType> types{Of<BackButtonHistoryManager>("Dorvu.BackButtonHistoryManager"),
                                         Of<InternetStatus>("Dorvu.InternetStatus"),
                                         Of<Referencer>("Dorvu.Referencer"),
                                         Of<Rope>("Dorvu.Rope"),
                                         Of<RopeConnection>("Dorvu.RopeConnection"),
                                         Of<RopeSpiral>("Dorvu.RopeSpiral"),
                                         Of<RopeVelocityBasedOffset>("Dorvu.RopeVelocityBasedOffset"),
                                         Of<UIWindow>("Dorvu.UIWindow"),
                                         Of<UIWindowManager>("Dorvu.UIWindowManager"),
                                         Of<UIWindowSelectGroup>("Dorvu.UIWindowSelectGroup"),
                                         Of<UIWindowView>("UIWindowView")};
    return types;
}

void Utils::GetChildrenRecursively(std::vector<Ref<Object>>& list, const Ref<Object>& target,
                                   const std::vector<std::string>& ignoreNames, bool appendTarget) {
    // The name test covers the starting target as well: if it is ignored, nothing is added.
    if (!target || Contains(ignoreNames, target->Name())) return;
    const std::vector<Ref<Object>> children = target->Children();
    if (appendTarget) list.push_back(target);
    // `appendTarget` decides for the starting object alone; everything below it is appended,
    // parents before their children.
    for (const Ref<Object>& child : children) GetChildrenRecursively(list, child, ignoreNames, true);
}

void Utils::GetInstancedMaterials(MaterialCopies& materials, Object& target, bool nameAddInstance) {
    for (const auto& renderer : target.GetAllInChildren<Renderer>()) {
        for (MaterialPtr& slot : renderer->materials) {
            // Materials that are not keys keep their slot. This makes a second run harmless to
            // slots that already hold a copy, unless the copy is itself a key.
            MaterialPtr* copy = slot ? materials.Find(slot) : nullptr;
            if (!copy) continue;
            // An empty value means that no copy exists yet. Later slots with the same material
            // share the one made here.
            if (!*copy) {
                *copy = slot->Clone();
                if (nameAddInstance) (*copy)->name += " (Instance)";
            }
            slot = *copy;
        }
    }
}

TexturePtr Utils::TextureResizer(const Texture& texture2D, int targetX, int targetY) {
    // Halving first lets every pixel of a much larger picture count.
    PixelBuffer source = texture2D.Pixels();
    // Both sides must be more than twice the target, so neither is halved below it. From 1000x600
    // to 100x100 the steps are 500x300 and 250x150, where 150 ends the loop. The max keeps the
    // bound at 2 even for a target of 0.
    while (source.Width() > 2 * std::max(targetX, 1) && source.Height() > 2 * std::max(targetY, 1)) {
        source = source.Halved();
    }
    PixelBuffer resized(targetX, targetY);
    resized.Paint([&](Vec2 uv) { return SampleBilinear(source, uv); });
    return Texture::Create(std::move(resized), texture2D.settings);
}

const ScriptType* Utils::GetTypeByName(std::string_view fullName) {
    return FindIf(ScriptType::All(), [&](const ScriptType& type) { return type.fullName == fullName; });
}

void Utils::AddScript(Object& target, const std::string& className, const std::vector<ScriptPropertyData>& properties) {
    const ScriptType* type = GetTypeByName(className);
    if (!type) {
        Log::Error("Class not found: {}", className);
        return;
    }
    // The component is on the object before its properties are set. If one throws, the component
    // stays, with the earlier properties applied.
    Component& component = type->add(target);
    for (const ScriptPropertyData& property : properties) SetFieldValue(*type, component, property);
}

}  // namespace Dorvu
