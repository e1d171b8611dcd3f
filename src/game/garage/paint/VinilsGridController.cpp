/*
 * Builds a button for each vinyl and keeps one selection over them. SetItems stores the caller's
 * callback and tests, filters the list and spawns the views; a press then goes through SelectIndex
 * to Select, which redraws and scrolls before it calls back. Views and items are matched by index.
 */
#include "game/garage/paint/VinilsGridController.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void ItemBuyButton::Bind(const VinilsTrait* skin, Action onClick) {
    _skin = skin;
    if (!button) button = Get<ui::Button>();
    // Drops the click of an earlier Bind, so that a press runs only the latest handler.
    RemoveClicks(button);
    if (onClick) AddClick(button, this, std::move(onClick));
    SetText(title, skin ? FirstNotBlank(skin->GetDisplayTitle(), skin->id) : "Skin");
    SetSprite(icon, skin ? skin->icon : nullptr);
}

void ItemBuyButton::SetState(bool selected, bool owned, bool equipped) {
    SetShown(equippedBadge, owned && equipped);
    SetShown(selectedHighlight, selected);
}

void VinilsGridController::SetItems(OnSelected onSelected, Test isOwned, Test isEquipped,
                                    std::vector<const VinilsTrait*> items) {
    _onSelected = std::move(onSelected);
    _isOwned = std::move(isOwned);
    _isEquipped = std::move(isEquipped);
    _items = std::move(items);
    // Has to run before Rebuild, which numbers the buttons: of A, null and B, B becomes index 1
    // among both the items and the views.
    std::erase_if(_items, [](const VinilsTrait* skin) { return !skin || IsBlank(skin->id); });
    Rebuild();
    RefreshVisuals();
    if (_items.empty()) ClearSelection(false);
    if (autoSelectFirst) SelectIndex(0, true);
}

void VinilsGridController::Rebuild() {
    // Without a parent or a template no buttons are made, but SelectIndex still works on the
    // items.
    if (!contentRoot || !itemButtonPrefab) return;
    DiscardAll(_views);
    for (int i = 0; i < Count(_items); ++i) {
        _views.push_back(Spawn<ItemBuyButton>(itemButtonPrefab, contentRoot));
        _views.back()->Bind(_items[i], [this, i] { SelectIndex(i, true); });
    }
}

void VinilsGridController::RefreshVisuals() {
    for (int i = 0; i < Count(_views); ++i) {
        const VinilsTrait* skin = _views[i]->Skin();
        _views[i]->SetState(i == _selectedIndex, _isOwned && _isOwned(skin), _isEquipped && _isEquipped(skin));
    }
}

void VinilsGridController::SelectIndex(int index, bool invoke) {
    // With three items, 7 selects index 2 and -4 selects index 0; an empty grid ignores the call.
    if (!_items.empty()) Select(Clamp(index, 0, Count(_items) - 1), invoke);
}

void VinilsGridController::Select(int index, bool invoke) {
    _selectedIndex = index;
    RefreshVisuals();
    if (InRange(_views, index)) ScrollIntoView(_views[index]->object());
    // Comes last, so a handler that calls RefreshVisuals finds the new index in place. For index
    // -1 the handler receives null.
    if (invoke && _onSelected) _onSelected(At(index));
}

int VinilsGridController::IndexOf(const std::string& id) const {
    return IndexOfId(_items, id);
}

const VinilsTrait* VinilsGridController::At(int index) const {
    return InRange(_items, index) ? _items[index] : nullptr;
}
