/*
 * Turns paths and JSON nodes into shared assets. A request is answered from what code has
 * provided, or else from the parsed file, where a name after '#' picks a node inside it. Parsed
 * files and the assets made from them are both kept, so the same node gives the same pointer each
 * time. Reading an asset's fields can lead back here through ReadField and load further files, so
 * the shared state has to stand up to re-entry.
 */
#include "engine/storage/Assets.h"

#include <map>

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Factory = std::unique_ptr<Asset> (*)();

// The keys of byNode are addresses inside the trees of files, so a parsed tree must not be changed
// or dropped once an asset has been made from it.
struct Library {
    std::map<std::string, Factory> types;
    std::map<std::string, std::optional<Json>> files;
    std::map<const Json*, Asset*> byNode;
    std::map<std::string, Asset*, std::less<>> provided;
    std::vector<std::unique_ptr<Asset>> owned;
    std::string fileBeingRead;
};

// Never destroyed, as assets promise.
Library& library = *new Library;

const Json* OpenFile(const std::string& path) {
    const auto [entry, isNew] = library.files.try_emplace(path);
    // A missing or broken file stays as an empty entry, so it is tried, and its error logged, only
    // once.
    if (isNew) {
        std::string error;
        if (const auto text = Files::Read(Files::assetFolder + "/data/" + path + ".json")) {
            entry->second = Json::Parse(*text, &error);
            if (!entry->second) Log::Error("[Assets] {}.json: {}", path, error);
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

const Json* FindNamed(const Json& node, std::string_view name) {
    // Depth first, a node before its children: when a name occurs twice, the first in that order
    // wins.
    if (const Json* own = node.Find("$name"); own && own->text == name) return &node;
    for (const Json& item : node.items) {
        if (const Json* found = FindNamed(item, name)) return found;
    }
    return nullptr;
}

std::unique_ptr<Asset> MakeFor(const Json& node, Factory factory) {
    if (node.type != Json::Type::Object) return nullptr;
    const Json* type = node.Find("$type");
    // Without "$type" the requested class itself is made. Its factory gives null when that class
    // is abstract, which Materialise reports like an unknown name.
    if (!type) return factory();
    const auto registered = library.types.find(type->text);
    return registered == library.types.end() ? nullptr : registered->second();
}

// The asset is known before its fields are read, which is what lets cycles close.
Asset* Materialise(const Json& node, const std::string& file, Factory factory) {
    const auto [entry, isNew] = library.byNode.try_emplace(&node);
    // Null if this node failed before. The first request settles the class, so a later one for
    // another class gets the same asset and relies on its caller's dynamic_cast.
    if (!isNew) return entry->second;
    std::unique_ptr<Asset> made = MakeFor(node, factory);
    if (!made) {
        Log::Error("[Assets] {}.json: $type: missing or unknown", file);
        return nullptr;
    }
    Asset& asset = *library.owned.emplace_back(std::move(made));
    entry->second = &asset;
    const Json* name = node.Find("$name");
    const bool isWholeFile = &node == OpenFile(file);
    // "Cars/Coupe" gives "Coupe". Without a slash, rfind gives npos, and npos + 1 wraps to 0,
    // which keeps the whole name.
    asset.assetName = name ? name->text : file.substr(file.rfind('/') + 1);
    asset.assetPath = isWholeFile ? file : file + '#' + asset.assetName;

    ReadContext context;
    if (!isWholeFile) context.trail.push_back(asset.assetName);
    // Reading a field may materialise an asset of another file, so the outer name is put back
    // afterwards; "#Name" paths in the remaining fields depend on it.
    const std::string outerFile = std::exchange(library.fileBeingRead, file);
    Codec<Asset>::Read(node, asset, context);
    library.fileBeingRead = outerFile;
    for (const std::string& problem : context.problems) Log::Error("[Assets] {}.json: {}", file, problem);
    return &asset;
}

}  // namespace

Asset* Assets::Load(std::string_view path, Factory factory) {
    if (const auto given = library.provided.find(path); given != library.provided.end()) return given->second;
    const std::size_t mark = path.find('#');
    const std::string file = mark == 0 ? library.fileBeingRead : std::string(path.substr(0, mark));
    const Json* node = OpenFile(file);
    if (node && mark != path.npos) node = FindNamed(*node, path.substr(mark + 1));
    return node ? Materialise(*node, file, factory) : nullptr;
}

Asset* Assets::ReadField(const Json& json, Factory factory) {
    if (json.type == Json::Type::String) return Load(json.text, factory);
    // Only a data file may hold an asset in place: anything else is gone before the asset is.
    const std::string file = library.fileBeingRead;
    return file.empty() ? nullptr : Materialise(json, file, factory);
}

Asset* Assets::Provide(std::string_view path, std::unique_ptr<Asset> asset) {
    if (asset) {
        asset->assetPath = path;
        asset->assetName = path.substr(path.find_last_of("/#") + 1);
    }
    // A null is stored too: Load finds the entry and returns null without looking for a file. An
    // asset provided earlier for the path stays in owned, so pointers to it remain valid.
    return library.provided[std::string(path)] = library.owned.emplace_back(std::move(asset)).get();
}

void Assets::RegisterType(std::string name, Factory factory) {
    library.types[std::move(name)] = factory;
}

void Assets::ThrowMissing(std::string_view path) {
    throw FatalError(fmt::format("The data asset {} is missing or broken", path));
}

}  // namespace engine
