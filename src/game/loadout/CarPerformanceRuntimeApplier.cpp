/*
 * Looks up the equipped upgrade of each performance category and passes it to the receiver found
 * on the car instance. The services come from OnCreate, so ApplyAll does nothing before that.
 * Ownership is tested twice, for the car and for each upgrade.
 */
#include "game/loadout/CarPerformanceRuntimeApplier.h"

#include "game/services/Ids.h"
#include "game/services/ServiceManager.h"
#include "game/services/equip/CarPerformanceEquipService.h"
#include "game/services/item/ItemService.h"
#include "game/services/save/ISaveService.h"

using namespace engine;
using namespace Talvoric::Service;

void CarPerformanceRuntimeApplier::OnCreate() {
    _items = ServiceManager::Find<IItemService>();
    _equip = ServiceManager::Find<ICarPerformanceEquipService>();
    _save = ServiceManager::Find<ISaveService>();
}

void CarPerformanceRuntimeApplier::ApplyAll(const Ref<Object>& carInstance) {
    if (!carInstance || !_equip || !_items) return;
    // The override wins over the trait. With neither, the id is empty and IsOwned turns it down.
    const std::string carId = carIdOverride.empty() && carTrait ? carTrait->id : carIdOverride;
    const Ref<ICarPerformanceReceiver> receiver = carInstance->GetInChildren<ICarPerformanceReceiver>();
    if (!IsOwned(carId) || !receiver) return;

    for (PerformanceCategory category : EnumValues<PerformanceCategory>()) {
        const std::string upgradeId = _equip->GetEquippedUpgrade(carId, category);
        const auto* upgrade = _items->GetAnyAs<CarPerformanceUpgradeTrait>(upgradeId);
        // A category without an owned upgrade is passed over, and the receiver gets no call for
        // it.
        if (upgrade && IsOwned(upgradeId)) receiver->ApplyPerformanceUpgrade(*upgrade);
    }
}

// Without a save service every id that isn't empty counts as owned.
bool CarPerformanceRuntimeApplier::IsOwned(const std::string& itemId) const {
    return !itemId.empty() && (!_save || _save->HasOwnedItem(itemId, LocalOwner));
}
