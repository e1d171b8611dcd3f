/*
 * Reads a slot's JSON into a tree, lets callers change that tree in place and writes the whole of
 * it back. The setters end in MarkDirty, which passes through SaveNow to Write; while a hold is
 * open, SaveNow only notes the request and the last release carries it out. Code that edits
 * through Data() or a returned pointer has to call MarkDirty itself. A failed write is remembered,
 * so that the next Load retries it before it touches the tree.
 */
#include "game/services/save/SaveService.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/services/Ids.h"
#include "game/services/ServiceManager.h"
#include "game/services/equip/CarStarterKit.h"
#include "game/services/item/ItemService.h"
#include "game/services/save/NamedOperation.h"

using namespace engine;

namespace Talvoric::Service::Save {
namespace {

constexpr std::string_view Extension = ".json";

std::string Folder() {
    return Files::dataFolder + "/saves";
}

std::string PathFor(const std::string& slot) {
    return Folder() + "/" + slot + std::string(Extension);
}

// The step only labels the log line. A failure does not stop the caller, whose own read or write
// then reports what went wrong.
void EnsureFolderExists(std::string_view step = "EnsureFolderExists") {
    if (Files::Exists(Folder()) || Files::CreateFolder(Folder())) return;
    Log::Warning("[SaveService] {} failed: {}", step, Files::LastError());
}

// Without an item service or a known item the answer is 1, which keeps the item off the inventory
// list.
int InventoryFlagOf(const std::string& itemId) {
    const Item::IItemService* items = ServiceManager::Find<Item::IItemService>();
    const Item::ItemTrait* item = items ? items->GetAny(itemId) : nullptr;
    return !item || item->isInventory ? 1 : 0;
}

}  // namespace

SaveService::SaveService() {
    EnsureFolderExists("CreateDirectory");
    // Virtual calls in a constructor do not reach a derived class; the qualified name makes that
    // plain.
    SaveService::Load(DefaultSlot);
}

void SaveService::Load(const std::string& slot) {
    // What a held or a failed write was to store goes first. Should it fail again, the tree is newer than the file,
    // and reading the file would lose what the player did.
    if (std::exchange(_writeHeld, false) || _writeFailing) Write();
    // Compares the resolved name, so a blank slot counts as the default one here too.
    if (_writeFailing && FirstNotBlank(slot, DefaultSlot) == _activeSlot) return;
    EnsureFolderExists();
    _activeSlot = FirstNotBlank(slot, DefaultSlot);
    // The flag describes the previous slot's file and must not carry over to this one.
    _slotFileUnreadable = false;
    const std::string path = PathFor(_activeSlot);
    if (Files::Exists(path) && TryReadTree(path)) return;

    // Reached when the file is missing, blank or unreadable. The new tree becomes the live one as
    // soon as it is appended, so MarkDirty below writes it under the slot name set above.
    SaveData& fresh = _trees.emplace_back();
    fresh.createdUnix = fresh.updatedUnix = Clock::UtcNow().UnixSeconds();
    MarkDirty();
}

bool SaveService::TryReadTree(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    // A blank file holds nothing to keep, so it is not flagged as unreadable and the next write
    // may replace it.
    if (text && IsBlank(*text)) return false;

    // Covers a failed read; a failed parse reports through the pointer instead.
    std::string error = Files::LastError();
    std::optional<SaveData> tree = text ? FromJson<SaveData>(*text, &error) : std::nullopt;
    if (!tree) {
        Log::Error("[SaveService] Load failed: {}\nPath: {}", error, path);
        _slotFileUnreadable = true;
        return false;
    }
    // Appending leaves older trees where they are. Pointers into them remain valid, but edits made
    // through them no longer reach the file.
    _trees.push_back(std::move(*tree));
    _dirty = false;
    return true;
}

void SaveService::SaveNow() {
    if (_holds > 0) {
        _writeHeld = true;
    } else {
        Write();
    }
}

void SaveService::ReleaseWrites() {
    // Two holds and one change: the first release goes from 2 to 1 and writes nothing, the second
    // reaches 0 and writes once. A release with no hold open is ignored, so the count never goes
    // below zero.
    if (_holds > 0 && --_holds == 0) WriteHeld();
}

void SaveService::WriteHeld() {
    if (std::exchange(_writeHeld, false)) Write();
}

void SaveService::Dispose() {
    // Releases that arrive after this find a count of zero and do nothing.
    _holds = 0;
    _writeHeld = false;
    Write();
}

// A failure is logged each time, and the player hears of it once until a write succeeds again.
void SaveService::Write() {
    EnsureFolderExists();
    Data().updatedUnix = Clock::UtcNow().UnixSeconds();
    const std::string path = PathFor(_activeSlot);
    // The flag clears when the file is gone or was moved aside. If moving it fails, the write
    // below is skipped and counts as failed, so the unreadable file is not overwritten.
    if (_slotFileUnreadable) _slotFileUnreadable = Files::Exists(path) && !Files::SetAside(path);
    if (!_slotFileUnreadable && Files::Write(path, ToJson(Data(), Json::Style::Indented))) {
        _dirty = _writeFailing = false;
    } else {
        Log::Error("[SaveService] Save failed: {}\nPath: {}", Files::LastError(), path);
        _writeFailing = true;
    }
}

void SaveService::MarkDirty() {
    _dirty = true;
    SaveNow();
}

const ItemState* SaveService::GetItemState(const std::string& id) const {
    return IsBlank(id) ? nullptr : FindById(_trees.back().item.items, &ItemState::id, id);
}

ItemState* SaveService::GetItemState(const std::string& id) {
    // Shares the search of the const overload. Without as_const this would call itself without
    // end.
    return const_cast<ItemState*>(std::as_const(*this).GetItemState(id));
}

// Null only for a blank id. A new record is owned, off the inventory list and not in use; saving
// it is left to the caller.
ItemState* SaveService::GetOrCreateItemState(const std::string& id) {
    if (IsBlank(id)) return nullptr;
    if (ItemState* state = GetItemState(id)) return state;
    return &Data().item.items.emplace_back(ItemState{id, 1, 0});
}

bool SaveService::isUse(const std::string& id) const {
    const ItemState* state = GetItemState(id);
    return state && state->use == 1;
}

bool SaveService::isInventory(const std::string& id) const {
    const ItemState* state = GetItemState(id);
    return state && state->inventory == 0;
}

void SaveService::SetItemUse(const std::string& id) {
    Log::Info("Set Item Use: {}", id);
    ItemState* state = GetItemState(id);
    if (!state) return;
    Log::Info("Set Item Use: Talvoric.Service.Save.ItemState");
    // An item in use also leaves the inventory list.
    state->inventory = state->use = 1;
    MarkDirty();
}

bool SaveService::HasOwnedItem(const std::string& itemId, const std::string& /*ownerId*/) const {
    return GetItemState(itemId) != nullptr;
}

void SaveService::AddOwnedItem(const std::string& itemId, int quantity, const std::string& ownerId) {
    // An item already owned keeps its flag, unlike in the overload below.
    if (!GetItemState(itemId)) AddOwnedItem(itemId, InventoryFlagOf(itemId), quantity, ownerId);
}

void SaveService::AddOwnedItem(const std::string& itemId, int inventoryFlag, int /*quantity*/,
                               const std::string& /*ownerId*/) {
    if (IsBlank(itemId)) return;
    if (ItemState* state = GetItemState(itemId)) {
        // Nothing changes, so no write is spent.
        if (state->inventory == inventoryFlag) return;
        state->inventory = inventoryFlag;
        // An item back in the inventory can't stay in use: flags 1 and 1 become 0 and 0.
        if (inventoryFlag == 0) state->use = 0;
    } else {
        GetOrCreateItemState(itemId)->inventory = inventoryFlag;
        Log::Info("Item Save : {}", itemId);
    }
    MarkDirty();
}

void SaveService::SetActiveVehicle(const std::string& vehicleId) {
    if (GetActiveVehicle() == vehicleId) return;
    // Holds writes until the method returns, so the starter kit's changes and the new id go out
    // together.
    const SaveScope once(this);
    // Set before the starter kit runs, which is given the service but not the id.
    Data().profile.activeVehicleId = vehicleId;
    CarStarterKit::TryEnsureForActiveCar(*this, "SaveService");
    MarkDirty();
}

std::string SaveService::GetActiveVehicle() const {
    return _trees.back().profile.activeVehicleId;
}

std::vector<std::string> SaveService::GetExistingSlots() const {
    std::vector<std::string> slots;
    for (const std::string& name : Files::List(Folder())) {
        // "first.json" is listed as "first"; names with another ending are passed over.
        if (name.ends_with(Extension)) slots.push_back(name.substr(0, name.size() - Extension.size()));
    }
    return slots;
}

void SaveService::DeleteSlot(const std::string& slot) {
    // A slot without a file counts as deleted, so the active slot is still replaced when it was
    // never written.
    if (Files::Exists(PathFor(slot)) && !Files::Delete(PathFor(slot))) {
        Log::Error("[SaveService] DeleteSlot failed: {}", Files::LastError());
    } else if (slot == _activeSlot) {
        // The tree of the deleted slot is replaced, not written back.
        _writeHeld = _writeFailing = false;
        Load(DefaultSlot);
    }
}

CarPaintVehicleState* SaveService::TryGetCarPaintState(const std::string& carId) {
    // The pointer leads into the live tree, and a later Load makes another tree live.
    return IsBlank(carId) ? nullptr : FindById(Data().carPaint.vehicles, &CarPaintVehicleState::carId, carId);
}

CarPaintVehicleState* SaveService::GetOrCreateCarPaintState(const std::string& carId) {
    if (IsBlank(carId)) return nullptr;
    if (CarPaintVehicleState* state = TryGetCarPaintState(carId)) return state;
    return &Data().carPaint.vehicles.emplace_back(CarPaintVehicleState{.carId = carId});
}

CarPaintChannelState* SaveService::TryGetCarPaintChannel(const std::string& carId, const std::string& paintType) {
    CarPaintVehicleState* state = TryGetCarPaintState(carId);
    if (!state || IsBlank(paintType)) return nullptr;
    return FindById(state->channels, &CarPaintChannelState::paintType, paintType);
}

CarPaintChannelState* SaveService::GetOrCreateCarPaintChannel(const std::string& carId, const std::string& paintType) {
    // Both are checked before anything is created, or a blank paint type would leave behind a car
    // record with no channel.
    if (IsBlank(carId) || IsBlank(paintType)) return nullptr;
    if (CarPaintChannelState* channel = TryGetCarPaintChannel(carId, paintType)) return channel;
    return &GetOrCreateCarPaintState(carId)->channels.emplace_back(CarPaintChannelState{.paintType = paintType});
}

void SaveService::SaveCarPaintChannel(const std::string& carId, const std::string& paintType,
                                      const std::string& colorHtml, int finishType, bool useSkin,
                                      const std::string& skinItemId, const std::string& secondaryOptionId) {
    // Creates the car and the channel if needed, then replaces every field, so callers must pass
    // the values they want to keep.
    CarPaintChannelState* channel = GetOrCreateCarPaintChannel(carId, paintType);
    if (!channel) return;
    *channel = {paintType, colorHtml, finishType, useSkin, skinItemId, secondaryOptionId};
    MarkDirty();
}

std::vector<NamedOperation> SaveService::Operations() {
    using AddWithFlag = void (SaveService::*)(const std::string&, int, int, const std::string&);
    std::vector<NamedOperation> operations = ISaveService::Operations();
    // The cast picks the four-argument overload; the bare name would be ambiguous. The operation
    // holds a pointer to this service and must not be called after the service is gone.
    operations.push_back(NamedOperation::Of("AddOwnedItem", *this, AddWithFlag{&SaveService::AddOwnedItem}));
    return operations;
}

}  // namespace Talvoric::Service::Save
