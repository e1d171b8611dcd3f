/*
 * Supplies an item's kind name, its label for the log and the archive names of the fields declared
 * in the base class.
 */
#include "game/services/item/ItemTrait.h"

#include "engine/core/Text.h"
#include "engine/render/ResourceCodecs.h"

using namespace engine;

namespace Talvoric::Service::Item {

std::string ItemTrait::KindName() const {
    return ShortTypeName(Kind());
}

std::string ItemTrait::ToString() const {
    return assetName + " (" + KindName() + ")";
}

// Pure in the header yet defined here: a concrete kind needs an override, which can call this body
// for the shared fields.
void ItemTrait::Fields(Archive& a) {
    a("id", id)("oldPriceText", oldPriceText)("price", price)("discount", discount)("displayTitle", displayTitle);
    a("icon", icon)("isInventory", isInventory)("starterFree", starterFree)("previewPrefab", previewPrefab);
    a("stackable", stackable)("maxStack", maxStack)("canSell", canSell)("sellCurrency", sellCurrency);
    a("sellAmountPerUnit", sellAmountPerUnit)("creditCurrency", creditCurrency);
    a("creditAmountPerUnit", creditAmountPerUnit)("consumeAllStack", consumeAllStack);
}

}  // namespace Talvoric::Service::Item
