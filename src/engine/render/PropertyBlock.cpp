/*
 * Keeps overrides as a list in order of writing, at most one entry per name. Setters go through
 * Write and getters through Find, while ApplyTo copies the entries into a draw's values.
 */
#include "engine/render/PropertyBlock.h"

namespace engine {

const PropertyBlock::Entry* PropertyBlock::Find(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// Removing first puts a rewritten name last, which lets the later of two aliases win in ApplyTo:
// _BaseColor, then _Color, leaves _Color in Color1. The entry starts afresh, so setting a texture
// drops a vector of the same name. The reference holds only until the list changes.
PropertyBlock::Entry& PropertyBlock::Write(std::string_view name) {
    Remove(name);
    return entries.emplace_back(Entry{std::string(name), ShaderProperty::Find(name)});
}

void PropertyBlock::Remove(std::string_view name) {
    std::erase_if(entries, [name](const Entry& entry) { return entry.name == name; });
}

void PropertyBlock::SetFloat(std::string_view name, float value) {
    SetVector(name, {value});
}

void PropertyBlock::SetColor(std::string_view name, Color value) {
    SetVector(name, {value.r, value.g, value.b, value.a});
}

void PropertyBlock::SetVector(std::string_view name, Vec4 value) {
    Write(name).value = value;
}

void PropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    Write(name).texture = std::move(value);
}

float PropertyBlock::GetFloat(std::string_view name) const {
    return GetVector(name).x;
}

Color PropertyBlock::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Vec4 PropertyBlock::GetVector(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->value : Vec4{};
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->texture : nullptr;
}

void PropertyBlock::ApplyTo(ShaderValues& values, Shader shader) const {
    for (const Entry& entry : entries) {
        // A name that no shader knows has a null property: it can be read back but is never
        // applied.
        if (entry.property && entry.property->IsIn(shader)) {
            entry.property->Write(values, entry.value, entry.texture.get());
        }
    }
}

}  // namespace engine
