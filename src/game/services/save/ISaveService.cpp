/*
 * Lists the save service's methods as operations that can be found by name, and implements the
 * scope that groups writes. A SaveScope calls HoldWrites when it is made and ReleaseWrites when it
 * closes, which keeps the two paired when an exception passes.
 */
#include "game/services/save/ISaveService.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/services/save/NamedOperation.h"

namespace Talvoric::Service::Save {

std::vector<NamedOperation> ISaveService::Operations() {
// The text is the method's own name, so renaming a method changes what the purchase handlers can
// find.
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

namespace {

engine::Routine ReleaseAtEndOfFrame(SaveScope scope) {
    // A local is destroyed as soon as the body ends, whereas a parameter lives until the
    // coroutine's frame is destroyed.
    const SaveScope held = std::move(scope);
    co_await engine::EndOfFrame();
}

}  // namespace

void HoldWritesToEndOfFrame(ISaveService* save) {
    // The scope is made in this call, so writes are held from here on.
    engine::StartDetached(ReleaseAtEndOfFrame(SaveScope(save)));
}

SaveScope::SaveScope(ISaveService* save) : _save(save) {
    if (_save) _save->HoldWrites();
}

SaveScope& SaveScope::operator=(SaveScope&& other) noexcept {
    if (this != &other) {
        // Gives up its own hold first; overwriting _save would leave that hold without a release.
        Close();
        _save = std::move(other._save);
    }
    return *this;
}

// The save service may have gone first, at the end of the program; it wrote the file then.
void SaveScope::Close() noexcept {
    // Cleared before the release, so a second Close, such as the destructor's, finds null and does
    // nothing.
    const engine::Ref<ISaveService> save = std::exchange(_save, nullptr);
    if (!save) return;
    // An exception that left this noexcept function would end the program.
    try {
        save->ReleaseWrites();
    } catch (const std::exception& failure) {
        engine::Log::Error("[SaveService] Save failed: {}", failure.what());
    }
}

}  // namespace Talvoric::Service::Save
