/*
 * Holds a list of items that is searched from the front, so the first match wins when ids repeat;
 * null entries are skipped.
 */
#include "game/services/item/ItemControlDatabase.h"

using namespace engine;

namespace Talvoric::Service::Item {

const ItemTrait* ItemControlDatabase::GetEntry(const std::string& itemKey) const {
    if (itemKey.empty()) return nullptr;
    for (const ItemTrait* item : items) {
        if (item && item->id == itemKey) return item;
    }
    return nullptr;
}

void ItemControlDatabase::Fields(Archive& a) {
    a("categoryKey", categoryKey)("items", items);
}

}  // namespace Talvoric::Service::Item
