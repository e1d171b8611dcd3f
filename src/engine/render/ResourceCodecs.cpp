#include "engine/render/ResourceCodecs.h"

namespace engine {
namespace {

template <class T>
Json WriteKey(const std::shared_ptr<T>& resource) {
    return resource ? Json::String(resource->name) : Json{};
}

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

Json Codec<SpritePtr>::Write(const SpritePtr& value) {
    return WriteKey(value);
}

bool Codec<SpritePtr>::Read(const Json& json, SpritePtr& value, ReadContext&) {
    return ReadKey(json, value);
}

}  // namespace engine
