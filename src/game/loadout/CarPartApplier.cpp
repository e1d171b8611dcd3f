/*
 * Switches the models of a car's mod slots on and off. ApplyAll, ApplyPart and PreviewSlot all end
 * in ApplySlotInternal, which hides a slot's variants and shows the chosen one, after which the
 * paint is refreshed for the models now visible. A preview lives only in the scene: the next
 * ApplyAll, from a new Bind or a change in the equip service, puts the equipped variants back.
 */
#include "game/loadout/CarPartApplier.h"

#include "engine/core/Log.h"
#include "game/loadout/CarController.h"
#include "game/loadout/paint/CarColorApplier.h"
#include "game/services/Ids.h"
#include "game/services/ServiceManager.h"
#include "game/services/equip/CarPartEquipService.h"

using namespace engine;
using namespace Talvoric::Service;
using Item::VariantRef;

namespace {

std::string GetCarId(const CarTrait* car) {
    return car ? FirstNotBlank(car->id, car->assetName) : std::string();
}

// The stock variant is the first whose path contains "Type1" in any letter case. With paths ending
// in Type2 and type1 the second is taken; if none matches it is the first in the list, and with no
// variants an empty id.
std::string ResolveDefaultVariantId(const Item::ModSlot& slot) {
    for (const VariantRef& variant : slot.variants) {
        if (ContainsIgnoreCase(variant.path, "Type1")) return variant.id;
    }
    return slot.variants.empty() ? std::string() : slot.variants.front().id;
}

}  // namespace

// Binds on its own when both the car and the service can be found, without waiting for the hub's
// Init. Init later binds again, which Bind allows for.
void CarPartApplier::OnCreate() {
    const Ref<CarController> hub = GetInParents<CarController>();
    if (!_carTrait && hub) _carTrait = hub->carTrait;
    if (!_equip) _equip = ServiceManager::Find<ICarPartEquipService>();
    if (_carTrait && _equip) Bind(_carTrait, _equip, true);
}

void CarPartApplier::Bind(const CarTrait* carTrait, ICarPartEquipService* equipService, bool applyNow) {
    // Done even when the same service comes back, as on each refresh of the hub, or the handler
    // would be subscribed twice.
    if (_equip) _equip->Changed.Unsubscribe(this);
    _carTrait = carTrait;
    _equip = equipService;
    if (_equip) _equip->Changed.Subscribe(this, &CarPartApplier::OnEquipChanged);
    _pathCache.clear();
    if (applyNow) ApplyAll();
    // After ApplyAll, which would otherwise cover the waiting part with the equipped one. The
    // exchange clears _pending first; if the car is still null, ApplyPart simply stores the part
    // again.
    ApplyPart(std::exchange(_pending, nullptr));
}

void CarPartApplier::ApplyAll() {
    if (!_carTrait || _carTrait->modSlots.empty()) return;
    // The empty preview id makes ChooseVariant fall back to what is equipped. Paint is refreshed
    // once after the loop instead of per slot.
    for (const ModSlot& slot : _carTrait->modSlots) ApplySlotInternal(slot, {});
    RefreshPaintTargets();
}

// A part that names no car is accepted on any car that has its slot. While unbound, one part is
// remembered, and a later one replaces it.
void CarPartApplier::ApplyPart(const CarPartTrait* part) {
    if (!part) return;
    const std::string ownId = GetCarId(_carTrait);
    const std::string partCarId = GetCarId(part->car);
    if (!IsBound()) {
        _pending = part;
    } else if (!IsBlank(partCarId) && !EqualsIgnoreCase(partCarId, ownId)) {
        Warn("ApplyPart ignored (different car). my=" + ownId + " partCar=" + partCarId);
    } else if (!TryGetSlot(part->slotId)) {
        Warn("Slot not found in carTrait.modSlots: " + part->slotId);
    } else {
        PreviewSlot(part->slotId, FirstNotBlank(part->variantId, part->id));
    }
}

void CarPartApplier::PreviewSlot(const std::string& slotId, const std::string& variantId) {
    const ModSlot* slot = TryGetSlot(slotId);
    if (!slot) return;
    ApplySlotInternal(*slot, variantId);
    RefreshPaintTargets();
}

const Item::ModSlot* CarPartApplier::TryGetSlot(const std::string& slotId) const {
    return _carTrait && !IsBlank(slotId) ? FindById(_carTrait->modSlots, &ModSlot::slotId, slotId) : nullptr;
}

void CarPartApplier::OnEquipChanged(const std::string& changedCarId) {
    if (EqualsIgnoreCase(GetCarId(_carTrait), changedCarId)) ApplyAll();
}

void CarPartApplier::ApplySlotInternal(const ModSlot& slot, const std::string& previewVariantId) {
    if (slot.slotId.empty()) return;
    const Ref<Object> root = FindCached(slot.slotRootPath);
    if (!root) return Warn("Slot root not found: " + slot.slotId + " path=" + slot.slotRootPath);
    root->SetActive(true);
    // All variants are hidden before one is chosen, so two can't show at once. If the choice is
    // blank or can't be found, the slot is left with no model visible.
    for (const VariantRef& variant : slot.variants) {
        if (const Ref<Object> model = FindCached(variant.path)) model->SetActive(false);
    }

    const std::string choice = ChooseVariant(slot, previewVariantId);
    if (IsBlank(choice)) return;
    const VariantRef* variant = FindById(slot.variants, &VariantRef::id, choice);
    const Ref<Object> model = variant ? FindCached(variant->path) : nullptr;
    if (!model) return Warn("Variant not found or path missing. slot=" + slot.slotId + " variant=" + choice);
    model->SetActive(true);
}

// A preview wins over the equipped variant, and that over the stock one. Without an equip service
// the stock variant is used.
std::string CarPartApplier::ChooseVariant(const ModSlot& slot, const std::string& previewVariantId) const {
    if (!IsBlank(previewVariantId)) return previewVariantId;
    const std::string equipped = _equip ? _equip->GetEquippedVariant(GetCarId(_carTrait), slot.slotId) : "";
    return FirstNotBlank(equipped, ResolveDefaultVariantId(slot));
}

Ref<Object> CarPartApplier::FindCached(const std::string& path) {
    if (IsBlank(path)) return nullptr;
    // The key is in lower case but the search uses the path as written, so paths that differ in
    // case share one entry. A failed search leaves the entry null and is tried again next time.
    Ref<Object>& cached = _pathCache[ToLower(path)];
    if (!cached) cached = object().Find(path);
    if (!cached && logMissingPaths) {
        Log::Info("{}", _carTrait->id);
        Warn("Path not found under instance root: " + path);
    }
    return cached;
}

void CarPartApplier::RefreshPaintTargets() {
    if (const auto paint = GetInParents<CarColorApplier>()) paint->RefreshTargetsAndReapply();
}

void CarPartApplier::Warn(const std::string& problem) const {
    if (logMissingPaths) Log::Warning("[CarPartApplier] {}", problem);
}
