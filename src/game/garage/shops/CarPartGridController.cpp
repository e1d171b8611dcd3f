/*
 * Builds a tile for each part that is not null and keeps badges and highlight in step with the
 * selection. A click selects the part, refreshes the tiles and then calls the owner.
 */
#include "game/garage/shops/CarPartGridController.h"

#include "game/garage/GarageHelpers.h"
#include "game/garage/shops/CarPartItemUI.h"

using namespace engine;
using namespace garage;

void CarPartGridController::SetItems(std::vector<const CarPartTrait*> parts, OnSelected onSelected, Test isOwned,
                                     Test isEquipped) {
    _data = std::move(parts);
    _onSelected = std::move(onSelected);
    _isOwned = std::move(isOwned);
    _isEquipped = std::move(isEquipped);
    Rebuild();
}

void CarPartGridController::Rebuild() {
    Clear();
    for (int i = 0; i < Count(_data); ++i) {
        // Skipping keeps the data index: for {a, null, b} the second tile selects index 2.
        if (!_data[i]) continue;
        auto& tile = Spawn<CarPartItemUI>(itemPrefab, contentRoot);
        tile.Bind(_data[i], false, false, [this, i] { SelectIndex(i, true); });
        _items.push_back(tile);
    }
    RefreshVisuals();
}

void CarPartGridController::Clear() {
    DiscardAll(_items);
    _selectedIndex = -1;
}

void CarPartGridController::SelectIndex(int index, bool invoke) {
    if (_data.empty()) return;
    // With three parts, 7 selects index 2 and -1 selects index 0.
    _selectedIndex = Clamp(index, 0, Count(_data) - 1);
    RefreshVisuals();
    if (invoke && _data[_selectedIndex] && _onSelected) _onSelected(_data[_selectedIndex]);
}

void CarPartGridController::RefreshVisuals() {
    const CarPartTrait* selected = InRange(_data, _selectedIndex) ? _data[_selectedIndex] : nullptr;
    for (const auto& tile : _items) {
        const CarPartTrait* part = tile->Part();
        // A missing test counts as false. With nothing selected `selected` is null, which matches
        // no tile.
        tile->SetState(_isOwned && _isOwned(part), _isEquipped && _isEquipped(part), part == selected);
    }
}
