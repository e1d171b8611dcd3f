/*
 * Indexes the items of the content databases, and the body parts nested in the cars, for lookup by
 * id and by kind. Build goes through the databases in order and then through the cars' part
 * catalogues, filling the lists and maps of each kind together with one overall list and its
 * index. Ids are lower-cased both when stored and when looked up, so letter case does not matter.
 * The lookups start with EnsureBuilt, which takes an empty overall list to mean that a build is
 * needed.
 */
#include "game/services/item/ItemService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/services/Ids.h"

using namespace engine;

namespace Talvoric::Service::Item {
namespace {

std::string MakePartId(const CarPartTrait& part) {
    // Car "Rio", slot "Hood" and variant "V2" give "rio:hood:v2"; with no car and a blank slot the
    // id starts with "car:slot:".
    const std::string carKey = part.car ? FirstNotBlank(part.car->carId, part.car->assetName) : "car";
    return ToLower(carKey + ":" + FirstNotBlank(part.slotId, "slot") + ":" +
                   FirstNotBlank(part.variantId, part.assetName));
}

}  // namespace

ItemService::ItemService(const ItemDatabases& databases) : _databases(databases) {
    ItemService::Rebuild();
}

const ItemTrait* ItemService::GetAny(const std::string& itemId) const {
    EnsureBuilt();
    const auto found = _indexAll.find(ToLower(itemId));
    return found == _indexAll.end() ? nullptr : _allItems[found->second];
}

const std::vector<const ItemTrait*>& ItemService::GetAll(const std::type_info& traitType) const {
    // A static list keeps the returned reference valid when the kind is unknown.
    static const std::vector<const ItemTrait*> none;
    EnsureBuilt();
    const auto kind = _indexByType.find(traitType);
    return kind == _indexByType.end() ? none : kind->second.items;
}

const ItemTrait* ItemService::Get(const std::type_info& traitType, const std::string& itemId) const {
    EnsureBuilt();
    const auto kind = _indexByType.find(traitType);
    if (kind == _indexByType.end()) return nullptr;
    const auto found = kind->second.byId.find(ToLower(itemId));
    return found == kind->second.byId.end() ? nullptr : found->second;
}

std::vector<const ItemTrait*> ItemService::GelAllItem() const {
    EnsureBuilt();
    return _allItems;
}

void ItemService::Rebuild() {
    Build();
}

void ItemService::EnsureBuilt() const {
    if (_allItems.empty()) Build();
}

void ItemService::Build() const {
    // The kinds are emptied in place, because callers may hold their lists.
    for (auto& [type, kind] : _indexByType) kind = {};
    _runtimeIndexedIds.clear();
    _indexAll.clear();
    _allItems.clear();

    const ItemDatabases& all = _databases;
    for (const ItemControlDatabase* database : {all.carDb, all.containerDb, all.wheelDb, all.rimDb, all.vinilsDb,
                                                all.currencyDb, all.performanceDb, all.colorDb}) {
        IndexDatabase(database);
    }
    // Parts join the list of their own kind, so the car list does not grow while it is walked.
    for (const ItemTrait* car : _indexByType[typeid(CarTrait)].items) {
        for (const CarPartSlotCatalog& slot : static_cast<const CarTrait*>(car)->partCatalog) {
            for (CarPartTrait* part : slot.variants) {
                if (part) IndexCarPart(*part);
            }
        }
    }
}

void ItemService::IndexDatabase(const ItemControlDatabase* database) const {
    if (!database) {
        Log::Warning("[ItemService] DB null ");
        return;
    }
    for (const ItemTrait* item : database->items) {
        if (!item) continue;
        if (IsBlank(item->id)) {
            Log::Warning("[ItemService] Item id boş: {} (db={})", item->assetName, database->assetName);
            continue;
        }
        Kind& kind = _indexByType[item->Kind()];
        // For a repeated id within a kind the map answers with the later item, while the list
        // holds both.
        kind.byId[ToLower(item->id)] = item;
        kind.items.push_back(item);
        IndexAmongAll(*item);
    }
}

void ItemService::IndexCarPart(CarPartTrait& part) const {
    // The id is written into the part itself, so it is still there for later builds and for the
    // starter kit, which passes over a part with a blank id.
    if (IsBlank(part.id)) part.id = MakePartId(part);
    const std::string key = ToLower(part.id);
    // Within one build the first part with an id wins; later ones with the same id are skipped.
    if (!_runtimeIndexedIds.insert(key).second) return;
    Kind& kind = _indexByType[part.Kind()];
    kind.byId.emplace(key, &part);
    if (std::find(kind.items.begin(), kind.items.end(), &part) == kind.items.end()) kind.items.push_back(&part);
    IndexAmongAll(part);
}

// A later item takes over an id, but the id keeps its position.
void ItemService::IndexAmongAll(const ItemTrait& item) const {
    // The size before adding is the new position. Ids "a", "b", "A" get 0, 1 and again 0: the
    // third item replaces the first, and the list stays at two.
    const auto [entry, isNew] = _indexAll.emplace(ToLower(item.id), _allItems.size());
    if (isNew) _allItems.emplace_back();
    _allItems[entry->second] = &item;
}

}  // namespace Talvoric::Service::Item
