/*
 * Lists the cars for sale, filtered by class and sorted by the dropdown, and sells the selected
 * one. ReloadCatalog fetches all cars, RebuildView derives the visible list from them, and
 * RebuildGrid makes one tile per visible car, so a tile's index is also its index in _viewCars.
 * Selection runs through SelectCar, which updates the info view, the preview and the buy button. A
 * purchase reloads and rebuilds everything, then selects the bought car again.
 */
#include "game/garage/shops/CarShopGridController.h"

#include <algorithm>

#include "engine/ui/Dropdown.h"
#include "game/garage/GarageHelpers.h"
#include "game/garage/screen/GarageUIScreenController.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/garage/shops/CarInfoView.h"
#include "game/garage/shops/ShopEntry.h"

using namespace engine;
using namespace garage;

namespace {

bool IsCarsTabCurrent() {
    const auto screens = GarageUIScreenController::Instance();
    // Without a screen controller the answer is false, and the purchase signals are then ignored.
    return screens && screens->Current() == GarageUIState::Cars;
}

}  // namespace

Ref<ui::Button> CarShopGridController::ButtonOf(CarClass cls) const {
    // The order must follow the values of CarClass, which serve as the index; a value beyond the
    // sixth makes at() throw.
    return std::array{classDBtn, classCBtn, classBBtn, classABtn, classSBtn, classGTBtn}.at(static_cast<int>(cls));
}

void CarShopGridController::OnCreate() {
    // Clicks are attached once, at creation, whereas the signal listeners come and go with
    // enabling.
    AddClick(allBtn, this, [this] {
        _filterAll = true;
        RebuildView(0);
    });
    for (const CarClass cls : EnumValues<CarClass>())
        AddClick(ButtonOf(cls), this, [this, cls] { SetClassFilter(cls); });
    if (sortDropdown) sortDropdown->onValueChanged.Add(this, &CarShopGridController::OnSortChanged);
    AddClick(buyButton, this, &CarShopGridController::OnBuyClicked);
}

void CarShopGridController::OnEnable() {
    _items = ServiceManager::Find<IItemService>();
    _purchase = ServiceManager::Find<IPurchaseService>();
    _save = ServiceManager::Find<ISaveService>();
    _purchasedToken = Listen<ItemPurchasedSignal>(this, &CarShopGridController::OnItemPurchased);
    _failedToken = Listen<ItemPurchaseFailedSignal>(this, &CarShopGridController::OnItemPurchaseFailed);
    // The dropdown is read before the first rebuild because _sortMode decides the order of the
    // tiles.
    if (sortDropdown) SetUpDropdown();
    ReloadCatalog();
    RebuildView(0);
}

void CarShopGridController::OnDisable() {
    StopListening(_purchasedToken);
    StopListening(_failedToken);
    DiscardAll(_spawned);
    // With the selection gone, the RebuildView in the next OnEnable picks a car afresh.
    _selected = nullptr;
    if (preview) preview->Clear();
    if (infoView) infoView->Bind(nullptr, false);
}

void CarShopGridController::SetUpDropdown() {
    if (sortDropdown->Options().empty()) {
        // The position of an option is cast to CarSortMode, so these texts must keep the order of
        // the enum's values.
        sortDropdown->SetOptions(
            {"Ucuzdan pahalıya", "Pahalıdan ucuza", "Max speed (yüksek)", "Max speed (düşük)", "Marka A-Z"});
        sortDropdown->SetValueSilently(0);
    }
    // Read from the dropdown on each enabling, so a sort chosen earlier stays in force.
    _sortMode = static_cast<CarSortMode>(sortDropdown->Value());
}

void CarShopGridController::ReloadCatalog() {
    _allCars = _items ? _items->AllCar() : std::vector<const CarTrait*>{};
    // Classes without a car get a disabled button; with no item service that is all of them.
    for (const CarClass cls : EnumValues<CarClass>()) SetInteractable(ButtonOf(cls), HasCarClass(cls));
}

void CarShopGridController::SetClassFilter(CarClass cls) {
    _filterClass = cls;
    _filterAll = false;
    RebuildView(0);
}

void CarShopGridController::OnSortChanged(int v) {
    _sortMode = static_cast<CarSortMode>(v);
    RebuildView(0);
}

int CarShopGridController::GetMoneyPrice(const ItemTrait* item) {
    return MoneyPrice(item);
}

bool CarShopGridController::IsOwned(const CarTrait* car) const {
    return car && _purchase && _purchase->IsOwned(car->id, ownerId);
}

bool CarShopGridController::HasCarClass(CarClass cls) const {
    return FindIf(_allCars, [cls](const CarTrait* car) { return car->carClass == cls; });
}

bool CarShopGridController::ComesBefore(const CarTrait& a, const CarTrait& b) const {
    // Brand decides first and model second, both in lower case, so case does not affect the order.
    const auto name = [](const CarTrait& car) { return std::pair(ToLower(car.brand), ToLower(car.model)); };
    switch (_sortMode) {
        case CarSortMode::PriceLowToHigh: return GetMoneyPrice(&a) < GetMoneyPrice(&b);
        case CarSortMode::PriceHighToLow: return GetMoneyPrice(&a) > GetMoneyPrice(&b);
        case CarSortMode::MaxSpeedHighToLow: return a.maxSpeed > b.maxSpeed;
        case CarSortMode::MaxSpeedLowToHigh: return a.maxSpeed < b.maxSpeed;
        case CarSortMode::BrandAZ: return name(a) < name(b);
    }
    // Equal cars also compare false both ways, as a sort requires, and the stable sort then keeps
    // them in catalog order.
    return false;
}

void CarShopGridController::RebuildView(int preferredIndex) {
    _viewCars = _allCars;
    if (!_filterAll) std::erase_if(_viewCars, [this](const CarTrait* car) { return car->carClass != _filterClass; });
    std::stable_sort(_viewCars.begin(), _viewCars.end(), [this](auto* a, auto* b) { return ComesBefore(*a, *b); });
    RebuildGrid();
    // The index counts only when no car is selected yet. It is clamped to the list: 7 among three
    // cars becomes 2, and -1 becomes 0.
    if (!_viewCars.empty() && !_selected) SelectIndex(Clamp(preferredIndex, 0, Count(_viewCars) - 1));
}

void CarShopGridController::RebuildGrid() {
    DiscardAll(_spawned);
    for (const CarTrait* car : _viewCars) {
        auto& tile = Spawn<CarShopItemUI>(itemPrefab, contentParent);
        // The count before the tile is added is its own index: 0 for the first. The click passes
        // that index back to SelectIndex.
        tile.Bind(Count(_spawned), car->icon, car->brand + " " + car->model, EnumName(car->carClass),
                  IsOwned(car) ? labels::Owned : std::to_string(GetMoneyPrice(car)), [this](int i) { SelectIndex(i); });
        tile.SelectedActive(false);
        _spawned.push_back(tile);
    }
}

void CarShopGridController::SelectIndex(int index) {
    if (!InRange(_viewCars, index)) return;
    SelectCar(*_viewCars[index]);
    CarShopItemUI::MarkOnly(_spawned, index);
}

void CarShopGridController::SelectCarById(const std::string& id) {
    if (IsBlank(id)) return;
    const auto hasId = [&id](const CarTrait* car) { return car->id == id; };
    // The visible list is tried first because only there does the car have a tile to mark. A car
    // hidden by the filter is still selected, shown and offered.
    if (const int index = IndexWhere(_viewCars, hasId); index >= 0) return SelectIndex(index);
    if (const auto* car = FindIf(_allCars, hasId)) SelectCar(**car);
}

void CarShopGridController::SelectCar(const CarTrait& car) {
    Log::Info("Car Degisti: {}", car.id);
    _selected = &car;
    // The second argument is true for a car that is not yet owned.
    if (infoView) infoView->Bind(&car, !IsOwned(&car));
    if (preview) preview->Show(&car);
    RefreshBuyButton();
}

void CarShopGridController::RefreshBuyButton() {
    if (!buyButton) return;
    Offer offer{labels::Buy};
    if (IsOwned(_selected)) {
        offer.label = labels::Owned;
    } else if (_selected) {
        // The same discountMultiplier goes to the purchase in OnBuyClicked, so the check and the
        // sale use the same discount.
        offer.enabled = _purchase && _purchase->CanAfford(_selected, 1, discountMultiplier);
        if (!offer.enabled) offer.label = labels::Short;
    }
    offer.Show(buyButton, buyButtonText);
}

void CarShopGridController::OnBuyClicked() {
    if (!_selected || IsOwned(_selected) || !_purchase) return;
    // The new car is set up on the floor before the frame ends, and that is stored with the purchase.
    HoldWritesToEndOfFrame(_save);
    const CarTrait& car = *_selected;
    Log::Info("[Arac Satin Alma] Başladı {}", car.id);
    // Noted before the purchase and the rebuilds that follow it. It is -1 if the filter hides the
    // selected car, which RebuildView accepts.
    const int index = IndexOf(_viewCars, &car);
    // On failure the vehicle in use stays as it was, and only the button is worked out again.
    if (!Buy(*_purchase, car, ownerId, "carshop:" + car.id, discountMultiplier)) return RefreshBuyButton();

    Log::Info("[Arac Satin Alma] Satis basarili {}", car.id);
    _save->SetItemUse(car.id);
    _save->SetActiveVehicle(car.id);
    _save->SaveNow();
    ReloadCatalog();
    RebuildView(index);
    AnnounceInventoryChange(ownerId, car.id, "Car_Shop", UIRefreshReason::Inventory, "Car_Shop");
    // The rebuild made new, unmarked tiles and kept the existing selection, so selecting the car
    // again is what marks its tile and refreshes the info view.
    SelectCarById(car.id);
}

void CarShopGridController::OnItemPurchased(ItemPurchasedSignal) {
    // The signal's item is not looked at; what counts is that the Cars tab is open. The rebuild
    // then updates the prices and owned labels on the tiles.
    if (!IsCarsTabCurrent()) return;
    RefreshBuyButton();
    RebuildView(0);
}

void CarShopGridController::OnItemPurchaseFailed(ItemPurchaseFailedSignal) {
    // The tiles need no rebuild here, since a failed purchase changes no ownership.
    if (IsCarsTabCurrent()) RefreshBuyButton();
}
