/*
 * Carries the selection logic for shops that fit items by axle. The derived shop supplies
 * ownership, the equipped id, the preview and the action button. Open() fetches the services and
 * follows the axle selector, each mode change picks the item again, and Close() drops the
 * subscription and the tiles. _all and _spawned must keep the same order, since one index serves
 * both.
 */
#include "game/garage/shops/AxleShop.h"

#include "game/garage/GarageHelpers.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/garage/shops/AxleModeSelectorUI.h"
#include "game/garage/shops/ShopEntry.h"

using namespace engine;
using namespace garage;

void AxleShop::Open(const Ref<AxleModeSelectorUI>& selector) {
    _items = ServiceManager::Find<IItemService>();
    _purchase = ServiceManager::Find<IPurchaseService>();
    _save = ServiceManager::Find<ISaveService>();
    if (!selector) return;
    selector->Notify(this, &AxleShop::OnAxleModeChanged);
    // The subscription reports only later changes, so the mode already chosen is read here.
    _mode = selector->CurrentMode();
}

void AxleShop::Close(const Ref<AxleModeSelectorUI>& selector) {
    if (selector) selector->Changed.Unsubscribe(this);
    DiscardAll(_spawned);
    _selected = nullptr;
}

void AxleShop::OnAxleModeChanged(AxleMode mode) {
    _mode = mode;
    SelectEquippedOrDefault();
}

Ref<Object> AxleShop::EnsureCarOnFloor() {
    if (!preview) return nullptr;
    // With no active car, whatever stands on the floor already is returned.
    if (const CarTrait* car = ActiveCar(_save, _items)) preview->Show(car);
    return preview->GetActiveObject();
}

const ItemTrait& AxleShop::Starter() const {
    // Prices of 500, 0 and 0 give the second item.
    const auto* free = FindIf(_all, [](const ItemTrait* item) { return MoneyPrice(item) <= 0; });
    return free ? **free : *_all.front();
}

void AxleShop::AddTile(const ItemTrait& item, const std::string& title, const std::string& sub) {
    auto& tile = Spawn<CarShopItemUI>(itemPrefab, contentParent);
    const std::string price = IsOwnedForThisCar(item) ? labels::Owned : std::to_string(MoneyPrice(&item));
    // The count is taken before the tile is added, so the first tile gets index 0.
    tile.Bind(Count(_spawned), item.icon, title, sub, price, [this](int index) { SelectIndex(index, true); });
    _spawned.push_back(tile);
}

void AxleShop::RefreshGridSelection() {
    CarShopItemUI::MarkOnly(_spawned, IndexOf(_all, _selected));
}

void AxleShop::SelectEquippedOrDefault() {
    if (_all.empty()) return Select(nullptr, false);
    int index = IndexOfId(_all, EquippedId());
    // Reached when nothing in the list is equipped or the axles differ. If no item is owned
    // either, the index is still -1 and the first item is taken.
    if (index < 0) index = IndexWhere(_all, [this](const ItemTrait* item) { return IsOwnedForThisCar(*item); });
    SelectIndex(std::max(index, 0), false);
}

void AxleShop::SelectIndex(int index, bool applyPreview) {
    if (InRange(_all, index)) Select(_all[index], applyPreview);
}

void AxleShop::Select(const ItemTrait* item, bool applyPreview) {
    _selected = item;
    RefreshGridSelection();
    // The index is checked against the tiles, because there may be none for this item.
    if (const int index = IndexOf(_all, item); InRange(_spawned, index)) ScrollIntoView(_spawned[index]->object());
    if (applyPreview) TryApplyToPreviewCar();
    RefreshActionButton();
}

bool AxleShop::CanAffordSelected() const {
    return _purchase && _purchase->CanAfford(_selected, 1, discountMultiplier);
}

// Needs a purchase service and a selected item, as both are dereferenced.
bool AxleShop::BuySelected(std::string_view shopName) {
    const std::string meta = fmt::format("{}:{}:{}:{}", shopName, _carId, _selected->id, EnumName(_mode));
    return Buy(*_purchase, *_selected, ownerId, meta, discountMultiplier);
}
