/*
 * Registers the item kinds with the asset system and lists the archived fields of the kinds
 * besides cars and parts; a container reward also chooses its shown title and icon here. Each
 * item's Fields passes the archive to ItemTrait first and then adds its own members, so a new
 * member needs an entry there as well as in the class.
 */
#include "game/services/item/ItemKinds.h"

#include "engine/render/ResourceCodecs.h"
#include "game/services/Ids.h"

using namespace engine;

namespace Talvoric::Service::Item {
namespace {

// The registered name follows the class name, so renaming a class also changes the name it is
// registered under.
template <class... Kinds>
void RegisterUnderOwnNames() {
    (Assets::RegisterType<Kinds>(ShortTypeName(typeid(Kinds))), ...);
}

}  // namespace

void RegisterItemKinds() {
    RegisterUnderOwnNames<CarTrait, CarPartTrait, ContainerTrait, CurrencyTrait, VinilsTrait, PaintPatternTrait,
                          CarWrapTrait, ColorTrait, TextureTrait, CarPerformanceUpgradeTrait, WheelTrait, RimTrait>();
}

std::string ContainerRewardEntry::ShownTitle() const {
    // The order is asset name, display title, id: a blank asset name with the display title "Gold"
    // shows "Gold". An entry without an item shows nothing.
    return item ? FirstNotBlank(title(), FirstNotBlank(item->GetDisplayTitle(), id())) : std::string();
}

SpritePtr ContainerRewardEntry::ShownIcon() const {
    // GetIcon is virtual, so a kind can supply an icon even when its icon field is null.
    return item && !icon() ? item->GetIcon() : icon();
}

void ContainerRewardEntry::Fields(Archive& a) {
    a("item", item)("min", min)("max", max)("weight", weight);
}

void ContainerTrait::Fields(Archive& a) {
    ItemTrait::Fields(a);
    a("state", state)("showInContainerLists", showInContainerLists)("rewards", rewards);
}

void CurrencyTrait::Fields(Archive& a) {
    ItemTrait::Fields(a);
    a("rewards", rewards);
}

void VinilsTrait::Fields(Archive& a) {
    ItemTrait::Fields(a);
    a("carId", carId)("skinTexture", skinTexture)("slot", slot)("carTrait", carTrait)("currency", currency);
    // This mark is stored apart from starterFree; the starter kit accepts either.
    a("isFree", isFree);
}

void PaintPatternTrait::Fields(Archive& a) {
    ItemTrait::Fields(a);
    a("patternTexture", patternTexture)("applyAsPaintTexture", applyAsPaintTexture);
    a("overrideMetallic", overrideMetallic)("metallic", metallic)("overrideSmoothness", overrideSmoothness);
    a("smoothness", smoothness);
}

void CarWrapTrait::Fields(Archive& a) {
    ItemTrait::Fields(a);
    a("wrapTexture", wrapTexture)("targetToken", targetToken)("intensity", intensity)("tint", tint);
}

void TextureTrait::Fields(Archive& a) {
    ItemTrait::Fields(a);
    a("skin", skin);
}

}  // namespace Talvoric::Service::Item

void CarPerformanceUpgradeTrait::Fields(Archive& a) {
    ItemTrait::Fields(a);
    a("car", car)("category", category)("levelIndex", levelIndex)("backgroundColor", backgroundColor);
    a("statBonus", statBonus)("physicsProfileBonus", physicsProfileBonus);
}

void WheelTrait::Fields(Archive& a) {
    ItemTrait::Fields(a);
    a("texture", texture)("brand", brand)("model", model)("showId", showId);
}

void RimTrait::Fields(Archive& a) {
    ItemTrait::Fields(a);
    a("prefab", prefab)("brand", brand)("model", model)("showId", showId);
}
