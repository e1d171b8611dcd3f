/*
 * Looks up shared resources by type and key, making them on demand. Get tries the cache of the
 * type's shelf, then the makers, and Keep stores what was made. The cache holds strong references,
 * so a resource stays until one of the release methods finds the cache to be its last holder.
 */
#include "engine/storage/Resources.h"

#include <map>
#include <typeindex>

namespace engine {
namespace {

using Any = std::shared_ptr<void>;

// Everything known of one type.
struct Shelf {
    std::map<std::string, std::function<Any()>, std::less<>> makers;
    // In reverse order, a longer prefix comes before those that it begins with.
    std::map<std::string, std::function<Any(const std::string&)>, std::greater<>> families;
    std::map<std::string, Any, std::less<>> cache;

    // An exact maker has the last word: if it gives null, no family is asked. Families are asked
    // in turn until one gives something.
    Any Make(const std::string& key) const {
        if (const auto maker = makers.find(key); maker != makers.end()) return maker->second();
        for (const auto& [prefix, make] : families) {
            if (Any made = key.starts_with(prefix) ? make(key) : nullptr) return made;
        }
        return nullptr;
    }
};

// Never destroyed: resources may belong to devices that have closed by then.
std::map<std::type_index, Shelf>& Shelves() {
    static auto* shelves = new std::map<std::type_index, Shelf>;
    return *shelves;
}

}  // namespace

void Resources::Register(const std::type_info& type, std::string key, std::function<Any()> make) {
    // A resource made by an earlier maker is dropped here, so the next Get uses the new one.
    // Present holders keep theirs. The erase comes first because the next line moves the key away.
    Shelves()[type].cache.erase(key);
    Shelves()[type].makers[std::move(key)] = std::move(make);
}

void Resources::RegisterFamily(const std::type_info& type, std::string prefix,
                               std::function<Any(const std::string&)> make) {
    Shelves()[type].families[std::move(prefix)] = std::move(make);
}

Any Resources::Get(const std::type_info& type, std::string_view key) {
    const Shelf& shelf = Shelves()[type];
    if (const auto cached = shelf.cache.find(key); cached != shelf.cache.end()) return cached->second;
    return Keep(type, key, shelf.Make(std::string(key)));
}

Any Resources::Keep(const std::type_info& type, std::string_view key, Any resource) {
    // Null is not cached, so a key that failed is tried again at the next Get.
    if (resource) Shelves()[type].cache[std::string(key)] = resource;
    return resource;
}

void Resources::ReleaseIfUnused(const std::string& key) {
    // The same key may stand on the shelves of several types, so each shelf is searched.
    for (auto& [type, shelf] : Shelves()) {
        const auto cached = shelf.cache.find(key);
        if (cached != shelf.cache.end() && cached->second.use_count() == 1) shelf.cache.erase(cached);
    }
}

void Resources::ReleaseUnused() {
    // Letting one go may free another, as a material does its textures.
    for (std::size_t released = 1; released > 0;) {
        // If a texture is visited before the material that holds it, the first pass frees the
        // material, the second the texture, and a third finds nothing and ends the loop.
        released = 0;
        for (auto& [type, shelf] : Shelves()) {
            released += std::erase_if(shelf.cache, [](const auto& entry) { return entry.second.use_count() == 1; });
        }
    }
}

}  // namespace engine
