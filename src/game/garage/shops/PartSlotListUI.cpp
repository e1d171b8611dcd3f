/*
 * Builds a button for each slot with a usable id and keeps the highlight, the listener and the
 * camera in step with the chosen one. SetSlots and a pressed button both end in Select, which
 * marks the slot, calls the listener and then moves the camera.
 */
#include "game/garage/shops/PartSlotListUI.h"

#include "game/garage/GarageHelpers.h"
#include "game/garage/camera/CarPartSlotCameraPoseMap.h"
#include "game/garage/camera/GarageOrbitCamera.h"
#include "game/garage/shops/CarPartItemUI.h"

using namespace engine;
using namespace garage;

void PartSlotListUI::SetSlots(const std::vector<CarPartSlotCatalog>& slots, OnSelected onSelected,
                              const std::string& defaultSlotId) {
    // Stored before the buttons are built, because Select at the end already calls it.
    _onSelected = std::move(onSelected);
    Clear();
    const CarPartSlotCatalog* chosen = nullptr;
    for (const CarPartSlotCatalog& slot : slots) {
        if (IsBlank(slot.slotId)) continue;
        // The first usable slot holds the place until the default turns up: with hood, door and a
        // default of "Door", chosen goes from hood to door.
        if (!chosen || EqualsIgnoreCase(slot.slotId, defaultSlotId)) chosen = &slot;
        AddButton(slot);
    }
    Select(chosen);
}

void PartSlotListUI::AddButton(const CarPartSlotCatalog& slot) {
    auto& button = Spawn<ui::Button>(slotButtonPrefab, contentRoot);
    SetText(button.GetInChildren<ui::Text>(Inactive::Include), slot.displayName);
    if (const auto tile = button.Get<CarPartItemUI>()) tile->Setup(slot.slotIcon, "");
    AddClick(button, this, [this, &slot] { Select(&slot); });
    _spawned.push_back(button);
    // Pushed together with _spawned, because Select matches the two lists by index.
    _slots.push_back(&slot);
}

void PartSlotListUI::Select(const CarPartSlotCatalog* slot) {
    if (!slot) return;
    _selected = slot;
    for (int i = 0; i < Count(_spawned); ++i) {
        SetShown(_spawned[i]->object().FindDescendant("SelectedBG"), _slots[i] == _selected);
    }
    if (_onSelected) _onSelected(*slot);
    OnPartClicked(slot->slotId);
}

void PartSlotListUI::OnPartClicked(const std::string& slotId) {
    if (!orbitCamera || !poseMap) return;
    orbitCamera->FocusToPose(poseMap->TryGetPose(slotId), focusDuration, true, true);
    Log::Info("Slot id: {}", slotId);
}

void PartSlotListUI::Clear() {
    DiscardAll(_spawned);
    _slots.clear();
    _selected = nullptr;
}
