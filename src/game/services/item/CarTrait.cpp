/*
 * Answers what a car is called, which key stands for it and which paint choices it has, and lists
 * the archived fields of the car, its body parts and their nested records. The paint lookups
 * return pointers into the car's own lists, or null when nothing fits, so a result must not be
 * kept across a change to those lists.
 */
#include "game/services/item/CarTrait.h"

#include "engine/core/Lists.h"
#include "engine/render/ResourceCodecs.h"
#include "game/services/Ids.h"
#include "game/services/item/ItemKinds.h"

using namespace engine;

namespace Talvoric::Service::Item {

std::string CarTrait::Key() const {
    return FirstNotBlank(id, carId);
}

std::string CarTrait::GetDisplayName() const {
    // The inner trims tidy each half; the outer one removes the joining space when a half is
    // blank. A blank brand with model "GT" gives "GT", and two blanks leave nothing and so give
    // "Car".
    return FirstNotBlank(Trim(Trim(brand) + " " + Trim(model)), "Car");
}

const CarTrait::PaintOption* CarTrait::GetPaintOption(const std::string& optionId) const {
    return IsBlank(optionId) ? nullptr : FindById(paintOptions, &PaintOption::id, optionId);
}

const CarTrait::PaintSlot* CarTrait::GetPaintSlot(PaintSlotId slotId) const {
    return FindIf(paintSlots, [&](const PaintSlot& slot) { return slot.slotId == slotId; });
}

const CarTrait::PaintProfile* CarTrait::GetPaintProfile(PaintSlotId slotId, const std::string& profileId) const {
    const PaintSlot* slot = GetPaintSlot(slotId);
    if (!slot || slot->profiles.empty()) return nullptr;
    // A blank id and an unknown one both end in the first profile; the test for an empty list
    // above is what makes front() valid.
    const auto* named = IsBlank(profileId) ? nullptr : FindById(slot->profiles, &PaintProfile::profileId, profileId);
    return named ? named : &slot->profiles.front();
}

void CarTrait::Fields(Archive& a) {
    // Without this call the inherited fields would not reach the archive.
    ItemTrait::Fields(a);
    a("carId", carId)("brand", brand)("model", model)("showId", showId)("carClass", carClass)("maxSpeed", maxSpeed);
    a("accel0To100", accel0To100)("partCatalog", partCatalog)("wheelPoints", wheelPoints)("lightPoints", lightPoints);
    a("modSlots", modSlots)("physicsProfile", physicsProfile)("containerTrait", containerTrait);
    a("paintSlots", paintSlots)("paintOptions", paintOptions);
}

void CarTrait::PaintOption::Fields(Archive& a) {
    a("id", id)("paintTexture", paintTexture);
}

void CarTrait::PaintProfile::Fields(Archive& a) {
    a("profileId", profileId)("displayName", displayName)("icon", icon)("targetToken", targetToken);
    a("allowHSV", allowHSV)("allowedPaintOptionIds", allowedPaintOptionIds);
    a("defaultPaintOptionId", defaultPaintOptionId);
}

void CarTrait::PaintSlot::Fields(Archive& a) {
    a("slotId", slotId)("profiles", profiles)("fallbackMask", fallbackMask);
}

void CarPartTrait::Fields(Archive& a) {
    ItemTrait::Fields(a);
    a("car", car)("slotId", slotId)("variantId", variantId)("carPrefab", carPrefab);
    a("variantRootPath", variantRootPath)("priceSoft", priceSoft)("priceHard", priceHard)("FullBody", FullBody);
}

void FullBody::Fields(Archive& a) {
    a("body", body);
}

void CarPartSlotCatalog::Fields(Archive& a) {
    a("slotId", slotId)("displayName", displayName)("slotIcon", slotIcon)("variants", variants);
}

}  // namespace Talvoric::Service::Item
