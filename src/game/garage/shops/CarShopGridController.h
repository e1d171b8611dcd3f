// The car dealer: every car of the catalogue, filtered and sorted. A bought car becomes the active one.
#pragma once

#include <array>

#include "game/garage/GarageFwd.h"
#include "game/services/item/CarTrait.h"
#include "game/services/purchase/PurchaseService.h"

// Declares the car dealer as a component that works with two lists of pointers to car traits, one
// for the whole catalogue and one for the view under the current class filter and sort mode. The
// filter, the sort mode and the selected car are kept as members, so they last between calls. It
// reaches items, purchases and the save through service pointers, and hears of a purchase or its
// failure through two signal handlers.
class CarInfoView;

class CarShopGridController : public engine::Component {
public:
    using CarClass = Talvoric::Service::Item::CarClass;
    using CarSortMode = Talvoric::Service::Purchase::CarSortMode;

    float discountMultiplier = 1;
    std::string ownerId = "0";
    engine::Ref<engine::Object> contentParent;
    engine::Template itemPrefab;  // with a CarShopItemUI
    engine::Ref<engine::ui::Button> allBtn, classDBtn, classCBtn, classBBtn, classABtn, classSBtn, classGTBtn;
    engine::Ref<engine::ui::Dropdown> sortDropdown;
    engine::Ref<PreviewAdapter> preview;
    engine::Ref<CarInfoView> infoView;
    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Text> buyButtonText;

    void SetClassFilter(CarClass cls);
    void OnSortChanged(int v);
    void SelectIndex(int index);
    void SelectCarById(const std::string& id);
    void OnBuyClicked();
    static int GetMoneyPrice(const ItemTrait* item);
    bool IsOwned(const CarTrait* car) const;
    bool HasCarClass(CarClass cls) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ui::Button> ButtonOf(CarClass cls) const;
    void OnItemPurchased(Talvoric::Service::Purchase::ItemPurchasedSignal);
    void OnItemPurchaseFailed(Talvoric::Service::Purchase::ItemPurchaseFailedSignal);
    void SetUpDropdown();
    void ReloadCatalog();
    bool ComesBefore(const CarTrait& a, const CarTrait& b) const;
    void RebuildView(int preferredIndex);
    void RebuildGrid();
    void SelectCar(const CarTrait& car);
    void RefreshBuyButton();

    IItemService* _items = nullptr;
    IPurchaseService* _purchase = nullptr;
    ISaveService* _save = nullptr;
    // Raw pointers to traits this class does not own: a trait must outlive its place in both lists
    // and in _selected.
    std::vector<const CarTrait*> _allCars, _viewCars;
    std::vector<engine::Ref<CarShopItemUI>> _spawned;
    const CarTrait* _selected = nullptr;
    // _filterClass holds a class from the start, here C, so it cannot tell by itself that no class
    // filter is set.
    bool _filterAll = true;
    CarClass _filterClass = CarClass::C;
    CarSortMode _sortMode = CarSortMode::PriceLowToHigh;
    SubscriptionToken _purchasedToken, _failedToken;
};
