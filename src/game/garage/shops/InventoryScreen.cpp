/*
 * Shows the items that the save marks as inventory in a grid, narrowed by category, and turns the
 * chosen one into currency through a popup. Reload fills _all from the item and save services,
 * RebuildGrid copies the matching part to _visible and spawns one entry for each item, and a
 * pressed entry comes back as an index into _visible. Selling pays out, marks the item as used,
 * saves and reloads. Two signals also lead to Reload while the screen is enabled.
 */
#include "game/garage/shops/InventoryScreen.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void InventoryScreen::OnEnable() {
    _items = ServiceManager::Find<IItemService>();
    _purchase = ServiceManager::Find<IPurchaseService>();
    _save = ServiceManager::Find<ISaveService>();
    _economy = ServiceManager::Find<IEconomyService>();
    ReplaceClick(actionPopupSellButton, this, &InventoryScreen::OnPopupSellClicked);
    ReplaceClick(actionPopupOpenButton, this, &InventoryScreen::OnPopupOpenClicked);
    ReplaceClick(actionPopupCancelButton, this, &InventoryScreen::OnPopupCancelClicked);
    for (const CategoryButtonBinding& binding : AllCategoryButtons()) {
        // The category is captured by value, as the bindings come from a temporary list that is
        // gone once the loop ends.
        ReplaceClick(binding.button, this, [this, category = binding.category] { SetCategory(category); });
    }
    RefreshCategoryButtons();
    HideActionPopup();
    _t1 = Listen<UIRefreshRequestedSignal>(this, [this](const UIRefreshRequestedSignal& signal) {
        const bool concerned = signal.reason == UIRefreshReason::Inventory || signal.reason == UIRefreshReason::All;
        if (concerned && IsMine(signal.ownerId)) Reload();
    });
    _t2 = Listen<InventoryChangedSignal>(this, [this](const InventoryChangedSignal& signal) {
        if (IsMine(signal.ownerId)) Reload();
    });
    Reload();
}

void InventoryScreen::OnDisable() {
    StopListening(_t1);
    StopListening(_t2);
    for (const CategoryButtonBinding& binding : AllCategoryButtons()) RemoveClicks(binding.button);
    for (const auto& button : {actionPopupSellButton, actionPopupOpenButton, actionPopupCancelButton})
        RemoveClicks(button);
    HideActionPopup();
    DiscardAll(_spawned);
    _selected = nullptr;
}

// Builds a copy with the All button added, so that hooking, unhooking and refreshing treat it like
// the others and categoryButtons itself stays as it was set.
std::vector<CategoryButtonBinding> InventoryScreen::AllCategoryButtons() const {
    std::vector<CategoryButtonBinding> bindings = categoryButtons;
    bindings.push_back({InventoryCategory::All, allCategoryButton});
    return bindings;
}

void InventoryScreen::RefreshCategoryButtons() {
    for (const auto& [category, button] : AllCategoryButtons()) SetInteractable(button, category != selectedCategory);
}

void InventoryScreen::SetCategory(InventoryCategory category) {
    selectedCategory = category;
    // The old choice may not be in the new category, so it is dropped together with its popup.
    _selected = nullptr;
    HideActionPopup();
    RebuildGrid();
    RefreshCategoryButtons();
}

// The first matching trait decides, so the order matters for an item with several: one with both a
// CarTrait and a ColorTrait is a Car. A null item, or one with none of these traits, is Other.
InventoryCategory InventoryScreen::ResolveCategory(const ItemTrait* item) {
    using enum InventoryCategory;
    if (!item) return Other;
    if (item->GetTraitAs<CarTrait>()) return Car;
    if (item->GetTraitAs<ContainerTrait>()) return Container;
    if (item->GetTraitAs<RimTrait>()) return Rim;
    if (item->GetTraitAs<WheelTrait>()) return Wheel;
    if (item->GetTraitAs<VinilsTrait>()) return Vinyl;
    if (item->GetTraitAs<CarPartTrait>()) return CarPart;
    if (item->GetTraitAs<CarPerformanceUpgradeTrait>()) return Performance;
    if (item->GetTraitAs<ColorTrait>()) return Color;
    if (item->GetTraitAs<TextureTrait>()) return Texture;
    if (item->GetTraitAs<CarWrapTrait>()) return Wrap;
    return item->GetTraitAs<CurrencyTrait>() ? Currency : Other;
}

int InventoryScreen::GetMoneyPrice(const ItemTrait* item) {
    return MoneyPrice(item);
}

// Works on its own copy, so the caller's price keeps its lines. Amounts of 0, -5 and 30 leave just
// the 30.
Price InventoryScreen::CreatePositiveOnlyPrice(Price source) {
    std::erase_if(source.lines, [](const CurrencyAmount& line) { return line.amount <= 0; });
    return source;
}

// A source counts as soon as one line is positive, and its other lines are then dropped. With an
// old price of 0 and a price of 500, the result is 500; a null item falls through to the last
// return.
Price InventoryScreen::BuildSellPrice(const ItemTrait* item) {
    if (item && HasAnyPositiveLine(item->oldPriceText)) return CreatePositiveOnlyPrice(item->oldPriceText);
    if (item && HasAnyPositiveLine(item->price)) return CreatePositiveOnlyPrice(item->price);
    if (item && item->sellAmountPerUnit > 0) return Price::Single(item->sellCurrency, item->sellAmountPerUnit);
    return Price::Single(CurrencyType::Money, 1);
}

std::string InventoryScreen::FormatPriceLines(const Price& price) {
    return HasAnyPositiveLine(price) ? LinesText(CreatePositiveOnlyPrice(price)) : labels::Nothing;
}

void InventoryScreen::Reload() {
    _all.clear();
    if (_items && _save) _all = _items->GelAllItem();
    // Using _save unchecked works here because without it _all is still empty, and the predicate
    // then never runs.
    std::erase_if(_all, [this](const ItemTrait* item) { return !_save->isInventory(item->id); });
    RebuildGrid();
}

void InventoryScreen::RebuildGrid() {
    DiscardAll(_spawned);
    // _all stays complete, so a change of category needs no new query.
    _visible = _all;
    if (selectedCategory != InventoryCategory::All) {
        std::erase_if(_visible, [this](const ItemTrait* item) { return ResolveCategory(item) != selectedCategory; });
    }
    for (const ItemTrait* item : _visible) {
        const bool owned = _purchase && _purchase->IsOwned(item->id, ownerId);
        auto& entry = Spawn<InventoryButton>(itemPrefab, contentParent);
        // The count before the push is the entry's place in _visible, which SelectIndex relies on.
        entry.Bind(Count(_spawned), item->icon, item->assetName, "",
                   owned ? labels::Owned : std::to_string(GetMoneyPrice(item)), [this](int i) { SelectIndex(i); });
        _spawned.push_back(entry);
    }
}

void InventoryScreen::SelectIndex(int index) {
    if (InRange(_visible, index)) Select(_visible[index]);
}

void InventoryScreen::Select(const ItemTrait* invItem) {
    _selected = invItem;
    if (invItem) ShowActionPopup(*invItem);
}

void InventoryScreen::ShowActionPopup(const ItemTrait& item) {
    if (!actionPopupRoot) return Log::Warning("[Inventory] Action popup root is not assigned.");
    SetText(actionPopupTitleText, item.GetDisplayTitle());
    SetText(actionPopupSellAmountText, FormatPriceLines(BuildSellPrice(&item)));
    SetInteractable(actionPopupSellButton, true);
    SetShown(actionPopupRoot, true);
}

void InventoryScreen::HideActionPopup() {
    SetShown(actionPopupRoot, false);
}

void InventoryScreen::OnPopupSellClicked() {
    if (!_selected || !_save) return HideActionPopup();
    const std::string id = _selected->id, meta = "inventory:sell:" + id;
    const SaveScope once(_save);
    for (const CurrencyAmount& line : BuildSellPrice(_selected).lines) {
        if (_economy) _economy->Add(line.id, line.amount, EconReason::Manual, meta);
    }
    _save->SetItemUse(id);
    _save->SaveNow();
    AnnounceInventoryChange(ownerId, id, "inventory:sell", UIRefreshReason::Inventory, meta);
    // Reload does not touch _selected, so it is cleared here; a later press on the sell button
    // then finds nothing to sell twice.
    _selected = nullptr;
    HideActionPopup();
    Reload();
}

void InventoryScreen::OnPopupOpenClicked() {
    if (_selected) Log::Info("[Inventory] Open action placeholder for item: {}", _selected->id);
    HideActionPopup();
}
