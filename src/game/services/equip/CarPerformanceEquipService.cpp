/*
 * Reads and edits the upgrade entries in the save's performance data, finding a car by id and then
 * a category by its name. Equip does the writing for Unequip too, and raises Changed once the save
 * calls are done.
 */
#include "game/services/equip/CarPerformanceEquipService.h"

#include "engine/core/Lists.h"
#include "game/services/ServiceManager.h"
#include "game/services/save/ISaveService.h"

using namespace engine;
using namespace Talvoric::Service;

CarPerformanceEquipService::CarPerformanceEquipService() : _save(ServiceManager::Get<ISaveService>()) {}

std::string CarPerformanceEquipService::GetEquippedUpgrade(const std::string& carId, PerformanceCategory category) {
    const Entry* entry = FindEntry(carId, category);
    return entry ? entry->upgradeId : std::string();
}

bool CarPerformanceEquipService::IsEquipped(const std::string& carId, PerformanceCategory category,
                                            const std::string& upgradeId) {
    // An emptied or absent category reads as an empty string, so an empty id must not match it.
    return !upgradeId.empty() && GetEquippedUpgrade(carId, category) == upgradeId;
}

void CarPerformanceEquipService::Equip(const std::string& carId, PerformanceCategory category,
                                       const std::string& upgradeId) {
    if (Entry* entry = FindEntry(carId, category)) {
        entry->upgradeId = upgradeId;
    } else {
        CategoriesOf(carId).push_back({EnumName(category), upgradeId});
    }
    {
        // The block closes the scope before Changed is raised, so listeners run outside it.
        const Save::SaveScope once(_save);
        _save->MarkDirty();
        _save->SaveNow();
    }
    Changed.Raise(carId);
}

void CarPerformanceEquipService::Unequip(const std::string& carId, PerformanceCategory category) {
    // The entry stays with an empty id instead of being erased. Repeating the call finds it again,
    // so it saves and raises Changed once more.
    if (FindEntry(carId, category)) Equip(carId, category, {});
}

// Even a read gives the car a record; it reaches the file with the next write.
std::vector<Save::CategoryEquippedUpgrade>& CarPerformanceEquipService::CategoriesOf(const std::string& carId) {
    auto& cars = _save->Data().performance.cars;
    if (auto* car = FindIf(cars, [&](const auto& record) { return record.carId == carId; })) return car->categories;
    return cars.emplace_back(Save::CarPerformancePerCarSave{.carId = carId}).categories;
}

Save::CategoryEquippedUpgrade* CarPerformanceEquipService::FindEntry(const std::string& carId,
                                                                     PerformanceCategory category) {
    // Entries are stored under the enumerator's name, so a renamed category no longer finds its
    // saved entry.
    const std::string categoryId = EnumName(category);
    return FindIf(CategoriesOf(carId), [&](const Entry& entry) { return entry.categoryId == categoryId; });
}
