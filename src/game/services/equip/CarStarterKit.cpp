/*
 * Picks one starter item for each body slot, for the rims, for the wheel texture and for each
 * performance category, then stores them through one Outfitter run. EnsureForCar finds the car in
 * the catalogue, builds the Outfitter around the car's save key and calls its steps in turn. The
 * PickFirst helpers choose from the catalogue lists, and the Outfitter records ownership and fits
 * the choice where the place is still blank. Free vinyls and paint patterns are recorded as owned
 * without being fitted.
 */
#include "game/services/equip/CarStarterKit.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/services/Ids.h"
#include "game/services/ServiceManager.h"
#include "game/services/equip/CarPartEquipService.h"
#include "game/services/equip/CarPerformanceEquipService.h"
#include "game/services/equip/RimSave.h"
#include "game/services/item/ItemService.h"
#include "game/services/save/ISaveService.h"

using namespace engine;
using namespace Talvoric::Service;
using namespace Talvoric::Service::Item;

namespace {

using Upgrade = CarPerformanceUpgradeTrait;

// An empty price counts as free, as do lines of 0: amounts 0 and 0 pass, 0 and 50 do not.
bool IsFreeItem(const ItemTrait& item) {
    const auto& lines = item.price.lines;
    return std::none_of(lines.begin(), lines.end(), [](const auto& line) { return line.amount > 0; });
}

bool IsStarterFree(const ItemTrait& item) {
    return item.starterFree;
}

// The first item that the first rule accepts, else the first that the next accepts, and so on; else the first of all.
template <class T, class... Rules>
const T* PickFirst(const std::vector<T*>& items, Rules... rules) {
    const T* pick = nullptr;
    // Each rule gets a pass over the whole list before the next is tried, so an earlier rule beats
    // an earlier position. Given a priced item, a zero-priced one and one marked starterFree, in
    // that order, the rules IsStarterFree and IsFreeItem choose the third.
    const auto search = [&](auto rule) {
        for (const T* item : items) {
            if (!pick && item && rule(*item)) pick = item;
        }
    };
    (search(rules), ...);
    search([](const T&) { return true; });
    // A blank id ends in null, with no second try at another item, because ownership is stored by
    // id.
    return pick && !IsBlank(pick->id) ? pick : nullptr;
}

template <class T>
const T* PickStarterItem(const std::vector<const T*>& items) {
    return PickFirst(items, IsStarterFree, IsFreeItem);
}

const CarPartTrait* PickStarterPart(const CarPartSlotCatalog& slot) {
    const auto isStock = [](const CarPartTrait& part) { return ContainsIgnoreCase(part.variantRootPath, "Type1"); };
    return PickFirst(slot.variants, IsStarterFree, IsFreeItem, isStock);
}

const Upgrade* PickStarterPerformance(std::vector<const Upgrade*> levels) {
    // The list came by value, so sorting leaves the caller's order alone. Levels 2, 0, 1 become 0,
    // 1, 2; with no level 0 and nothing free, the final fallback is then the lowest level.
    std::stable_sort(levels.begin(), levels.end(), [](auto* a, auto* b) { return a->levelIndex < b->levelIndex; });
    const auto isStock = [](const Upgrade& level) { return level.levelIndex == 0; };
    return PickFirst(levels, isStock, IsStarterFree, IsFreeItem);
}

// One run of the kit for one car.
struct Outfitter {
    ISaveService& save;
    const IItemService& items;
    std::string carKey;
    std::string ownerId;

    void Own(const ItemTrait& item) const {
        // Checking first keeps repeated runs from adding another copy.
        if (!save.HasOwnedItem(item.id, ownerId)) save.AddOwnedItem(item.id, 1, ownerId);
    }

    void FillSlot(ICarPartEquipService& equip, const std::string& slotId, const std::string& variantId) const {
        if (IsBlank(equip.GetEquippedVariant(carKey, slotId))) equip.Equip(carKey, slotId, variantId);
    }

    void BodyParts(ICarPartEquipService& equip, const CarTrait& car) const {
        for (const CarPartSlotCatalog& slot : car.partCatalog) {
            const CarPartTrait* part = PickStarterPart(slot);
            // The variant id is checked apart from the item id, since ownership goes by id and
            // fitting by variantId.
            if (IsBlank(slot.slotId) || !part || IsBlank(part->variantId)) continue;
            Own(*part);
            FillSlot(equip, slot.slotId, part->variantId);
        }
    }

    void Rim() const {
        const RimTrait* rim = PickStarterItem(items.AllRim());
        if (!rim) return;
        // Ownership must come first, as Set refuses a rim that the car does not own.
        RimOwnership::AddOwnedForCar(&save, carKey, rim->id);
        for (AxleMode axle : {AxleMode::Front, AxleMode::Rear}) {
            // The axles are tested one by one: a car with only a front rim keeps it and gets the
            // starter at the rear.
            if (IsBlank(RimEquipKeys::Get(&save, carKey, axle))) RimEquipKeys::Set(&save, carKey, axle, rim->id);
        }
    }

    void WheelTexture(ICarPartEquipService& equip) const {
        const WheelTrait* wheel = PickStarterItem(items.AllWheel());
        if (!wheel) return;
        Own(*wheel);
        AddIdOnce(GarageRecords::GetOrCreateCar(save, carKey).ownedWheelTextureIds, wheel->id);
        FillSlot(equip, WheelTexSlotFront, wheel->id);
        FillSlot(equip, WheelTexSlotRear, wheel->id);
    }

    void Performance(ICarPerformanceEquipService& equip) const {
        // The picker must see all fitting levels of a category at once, so they are grouped before
        // anything is chosen.
        OrderedMap<PerformanceCategory, std::vector<const Upgrade*>> categories;
        for (const Upgrade* upgrade : items.GetAll<Upgrade>()) {
            const bool fits = !upgrade->car || EqualsIgnoreCase(upgrade->car->Key(), carKey);
            if (fits) categories[upgrade->category].push_back(upgrade);
        }
        for (const auto& [category, levels] : categories) {
            const Upgrade* starter = PickStarterPerformance(levels);
            if (!starter) continue;
            Own(*starter);
            if (IsBlank(equip.GetEquippedUpgrade(carKey, category))) equip.Equip(carKey, category, starter->id);
        }
    }

    void Vinyls() const {
        for (const VinilsTrait* vinyl : items.AllSkin()) {
            const bool free = vinyl->isFree || vinyl->starterFree || IsFreeItem(*vinyl);
            if (!free || !EqualsIgnoreCase(vinyl->carId, carKey)) continue;
            AddIdOnce(save.Data().skin.ownedSkinIds, vinyl->id);
            Own(*vinyl);
        }
    }

    void PaintPatterns() const {
        for (const PaintPatternTrait* pattern : items.GetAll<PaintPatternTrait>()) {
            // No car is compared here, so these go to the owner whatever car is being outfitted.
            if (pattern->starterFree || IsFreeItem(*pattern)) Own(*pattern);
        }
    }
};

}  // namespace

void CarStarterKit::EnsureForCar(ISaveService* save, IItemService* items, ICarPartEquipService* partEquip,
                                 ICarPerformanceEquipService* perfEquip, const std::string& carId,
                                 const std::string& ownerId) {
    const CarTrait* car = save && items ? items->GetAnyAs<CarTrait>(carId) : nullptr;
    if (!car) return;

    // The whole loadout is stored at once, by the write at the end.
    const SaveScope once(save);
    // The car's own key wins over the id passed in, which serves only when that key is blank.
    const Outfitter outfitter{*save, *items, FirstNotBlank(car->Key(), carId), ownerId};
    if (partEquip) outfitter.BodyParts(*partEquip, *car);
    outfitter.Rim();
    if (partEquip) outfitter.WheelTexture(*partEquip);
    if (perfEquip) outfitter.Performance(*perfEquip);
    outfitter.Vinyls();
    outfitter.PaintPatterns();
    save->SaveNow();
}

void CarStarterKit::TryEnsureForActiveCar(ISaveService& save, std::string_view caller) {
    const std::string carId = save.GetActiveVehicle();
    if (IsBlank(carId) || !ServiceManager::Services()) return;
    try {
        EnsureForCar(&save, ServiceManager::Get<IItemService>(), ServiceManager::Get<ICarPartEquipService>(),
                     ServiceManager::Get<ICarPerformanceEquipService>(), carId, LocalOwner);
    } catch (const std::exception& error) {
        Log::Warning("[{}] Starter ensure skipped: {}", caller, error.what());
    }
}
