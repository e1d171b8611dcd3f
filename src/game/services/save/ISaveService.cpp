#include "game/services/save/ISaveService.h"

#include "game/services/save/NamedOperation.h"

namespace Talvoric::Service::Save {

std::vector<NamedOperation> ISaveService::Operations() {
#define OPERATION(name) NamedOperation::Of(#name, *this, &ISaveService::name)
    return {NamedOperation::Of<>("Data", [this] { return &Data(); }),
            OPERATION(ActiveSlot),
            OPERATION(IsDirty),
            OPERATION(Load),
            OPERATION(SaveNow),
            OPERATION(MarkDirty),
            OPERATION(isUse),
            OPERATION(isInventory),
            OPERATION(SetItemUse),
            OPERATION(HasOwnedItem),
            OPERATION(AddOwnedItem),
            OPERATION(SetStartReward),
            OPERATION(SetPlayerName),
            OPERATION(SetActiveVehicle),
            OPERATION(GetActiveVehicle),
            OPERATION(AddCurrency),
            OPERATION(TrySpendCurrency),
            OPERATION(AddOwnedVehicle),
            OPERATION(TrySellVehicle),
            OPERATION(HasAddedVehicle),
            OPERATION(ApplyPaint),
            OPERATION(SetLastWorldPose),
            OPERATION(GetExistingSlots),
            OPERATION(DeleteSlot),
            OPERATION(SetActiveWheelTextureBoth),
            OPERATION(GetOrCreateCarPaintState),
            OPERATION(TryGetCarPaintState),
            OPERATION(GetOrCreateCarPaintChannel),
            OPERATION(TryGetCarPaintChannel),
            OPERATION(SaveCarPaintChannel),
            NamedOperation::Of<>("Dispose", [this] { Dispose(); })};
#undef OPERATION
}

}  // namespace Talvoric::Service::Save
