// Data assets: the records that designers tune, one JSON file each under assets/data/.
//
// An asset is loaded once and lives as long as the process, so a plain pointer to it is safe to keep. A field of type
// `SomeAsset*` holds either a path ("Cars/Coupe", or "Cars/Coupe#Spoiler" for one inside that file, "#Spoiler" in this
// one) or the asset itself, in place, named by "$name". Assets may refer to each other in cycles. "$type" picks a
// registered subclass. Mistyped and unknown fields are logged as errors with their file and field.
#pragma once

#include "engine/storage/Record.h"

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    virtual void Fields(Archive& archive) = 0;
    // In a cycle, an asset that this one refers to may not have been read yet.
    virtual void AfterRead() {}

    std::string assetName;  // "$name", or else the file's name
    std::string assetPath;
};

class Assets {
public:
    // Load<CarList>("Cars/All") reads assets/data/Cars/All.json. Null when absent, unreadable or of another type.
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path, Make<T>));
    }
    // The same for an asset that the game cannot do without: it throws instead.
    template <class T>
    static T& Require(std::string_view path) {
        T* asset = Load<T>(path);
        if (!asset) ThrowMissing(path);
        return *asset;
    }
    template <class T>
    static void RegisterType(std::string name) {
        RegisterType(std::move(name), Make<T>);
    }

    // Makes an asset in code, in place of any file at that path.
    template <class T>
    static T& Create(std::string_view path) {
        return static_cast<T&>(*Provide(path, Make<T>()));
    }
    // Makes a path read as absent.
    static void Hide(std::string_view path) { Provide(path, nullptr); }

private:
    template <class T>
    friend struct Codec;
    using Factory = std::unique_ptr<Asset> (*)();

    template <class T>
    static std::unique_ptr<Asset> Make() {
        if constexpr (std::is_abstract_v<T>) {
            return nullptr;
        } else {
            return std::make_unique<T>();
        }
    }
    static Asset* Load(std::string_view path, Factory factory);
    static Asset* ReadField(const Json& json, Factory factory);
    static Asset* Provide(std::string_view path, std::unique_ptr<Asset> asset);
    static void RegisterType(std::string name, Factory factory);
    [[noreturn]] static void ThrowMissing(std::string_view path);
};

template <class T>
struct Codec<T*> {
    static Json Write(const Asset* asset) { return asset ? Json::String(asset->assetPath) : Json{}; }
    static bool Read(const Json& json, T*& asset, ReadContext&) {
        asset = dynamic_cast<T*>(Assets::ReadField(json, Assets::Make<std::remove_const_t<T>>));
        return asset != nullptr;
    }
};

}  // namespace engine
