/*
 * Writes a resource as its name alone and reads it back by looking that name up, so data holds
 * references and not contents.
 */
#include "engine/render/ResourceCodecs.h"

#include "engine/render/MaterialCodec.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

// A null resource becomes a default Json value in place of a string.
template <class T>
Json WriteKey(const std::shared_ptr<T>& resource) {
    return resource ? Json::String(resource->name) : Json{};
}

// Fails on anything but a string, leaving the resource as it was. An unknown key fails too, but by
// then the resource is null.
template <class T>
bool ReadKey(const Json& json, std::shared_ptr<T>& resource) {
    if (json.type != Json::Type::String) return false;
    resource = T::Find(json.text);
    return resource != nullptr;
}

}  // namespace

Json Codec<TexturePtr>::Write(const TexturePtr& value) {
    return WriteKey(value);
}

bool Codec<TexturePtr>::Read(const Json& json, TexturePtr& value, ReadContext&) {
    return ReadKey(json, value);
}

Json Codec<MaterialPtr>::Write(const MaterialPtr& value) {
    return WriteKey(value);
}

bool Codec<MaterialPtr>::Read(const Json& json, MaterialPtr& value, ReadContext&) {
    value = Resources::Get<Material>(json.text);
    return value != nullptr;
}

Json Codec<SpritePtr>::Write(const SpritePtr& value) {
    return WriteKey(value);
}

bool Codec<SpritePtr>::Read(const Json& json, SpritePtr& value, ReadContext&) {
    return ReadKey(json, value);
}

}  // namespace engine
