// Shared things by key, such as textures, sprites, meshes and clips: made at first use and then cached.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Resources {
public:
    template <class T>
    static void Register(std::string key, std::function<std::shared_ptr<T>()> make) {
        Register(typeid(T), std::move(key), std::move(make));
    }
    // Answers every key that begins with the prefix and is not registered itself. It gets the whole key, and gives
    // null for one that it does not know. Longer prefixes are asked first.
    template <class T>
    static void RegisterFamily(std::string prefix, std::function<std::shared_ptr<T>(const std::string& key)> make) {
        RegisterFamily(typeid(T), std::move(prefix), std::move(make));
    }

    // Null for an unknown key.
    template <class T>
    static std::shared_ptr<T> Get(std::string_view key) {
        return std::static_pointer_cast<T>(Get(typeid(T), key));
    }
    // For a builder's own cache: makes it with `make` unless the key is known already.
    template <class T>
    static std::shared_ptr<T> GetOrMake(std::string_view key, const std::function<std::shared_ptr<T>()>& make) {
        if (auto known = Get<T>(key)) return known;
        return std::static_pointer_cast<T>(Keep(typeid(T), key, make()));
    }

    // Forgets what only the cache still holds.
    static void ReleaseUnused();
    static void ReleaseIfUnused(const std::string& key);

private:
    using Any = std::shared_ptr<void>;

    static void Register(const std::type_info& type, std::string key, std::function<Any()> make);
    static void RegisterFamily(const std::type_info& type, std::string prefix,
                               std::function<Any(const std::string&)> make);
    static Any Get(const std::type_info& type, std::string_view key);
    static Any Keep(const std::type_info& type, std::string_view key, Any resource);
};

}  // namespace engine
