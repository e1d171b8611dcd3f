/*
 * Sells and fits performance upgrades for the active car. LoadUpgradesForCar filters the upgrades
 * and files them by category in order of level, and must run before a category is selected.
 * SelectCategory rebuilds the tiles and picks the fitted upgrade or the first; SelectItem then
 * updates the button, the outlines and the level bars. Buying and fitting end in SelectCategory
 * again, so the view is drawn anew from what the services report.
 */
#include "game/garage/shops/CarPerformanceShopScreen.h"

#include <algorithm>
#include <array>

#include "game/garage/GarageHelpers.h"
#include "game/garage/shops/ShopEntry.h"
#include "game/services/equip/CarPerformanceEquipService.h"

using namespace engine;
using namespace garage;

// A null trait gives an empty tile: no icon, no title and a white background. The tile starts
// unselected, and the screen marks it afterwards through SetState.
void PerformanceUpgradeItemUI::Bind(const CarPerformanceUpgradeTrait* trait, bool owned, bool equipped,
                                    Action onClick) {
    boundTrait = trait;
    SetSprite(icon, trait ? trait->icon : nullptr);
    SetText(title, trait ? trait->GetDisplayTitle() : "");
    Tint(background, trait ? trait->backgroundColor : Color::White);
    SetState(owned, equipped, false);
    // The earlier click is removed even when onClick is empty, so a tile bound again cannot run
    // its old action.
    RemoveClicks(button);
    if (onClick) AddClick(button, this, std::move(onClick));
}

void PerformanceUpgradeItemUI::SetState(bool, bool, bool selected) {
    SetShown(selectedOutline, selected);
}

void CarPerformanceShopScreen::OnCreate() {
    _items = ServiceManager::Get<IItemService>();
    _purchase = ServiceManager::Get<IPurchaseService>();
    _save = ServiceManager::Get<ISaveService>();
    _equip = ServiceManager::Get<ICarPerformanceEquipService>();
}

void CarPerformanceShopScreen::OnEnable() {
    for (const PerformanceCategory category : EnumValues<PerformanceCategory>()) {
        // Replacing the click keeps handlers from piling up each time the screen is enabled.
        ReplaceClick(ButtonOf(category), this, [this, category] { SelectCategory(category); });
    }
    // The car is read anew on each enabling, since the active vehicle may have changed in between.
    if (_save) _carId = _save->GetActiveVehicle();
    LoadUpgradesForCar(_carId);
    SelectCategory(PerformanceCategory::Engine);
}

void CarPerformanceShopScreen::OnDisable() {
    DiscardAll(_spawned);
    DiscardAll(_barBlocks);
    // Cleared together with the tiles, so BuySelected and EquipSelected do nothing until a new
    // selection is made.
    _selected = nullptr;
}

Ref<ui::Button> CarPerformanceShopScreen::ButtonOf(PerformanceCategory category) const {
    // The buttons must stand in the order of the enum's values, as the category is used as the
    // index. A value past the fifth makes at() throw.
    return std::array{engineBtn, diffBtn, suspBtn, brakeBtn, airBtn}.at(static_cast<int>(category));
}

void CarPerformanceShopScreen::LoadUpgradesForCar(const std::string& carId) {
    auto source = useServiceUpgrades && _items ? _items->GetAll<Upgrade>() : upgradesFallback;
    std::erase_if(source,
                  [&](const Upgrade* upgrade) { return !upgrade || (upgrade->car && upgrade->car->id != carId); });
    // Sorting before filing leaves each category in order of level, and upgrades of equal level
    // keep their source order.
    std::stable_sort(source.begin(), source.end(), [](auto* a, auto* b) { return a->levelIndex < b->levelIndex; });
    _cacheByCategory.clear();
    for (const Upgrade* upgrade : source) _cacheByCategory[upgrade->category].push_back(upgrade);
}

bool CarPerformanceShopScreen::IsOwned(const Upgrade* trait) const {
    return trait && _purchase && _purchase->IsOwned(trait->id, ownerId);
}

bool CarPerformanceShopScreen::IsEquipped(const Upgrade* trait) const {
    return trait && _equip && _equip->IsEquipped(_carId, trait->category, trait->id);
}

// Levels below 1 need nothing before them. Level 3 needs an owned level 2 of the same category; if
// the list has no level 2, the answer is false.
bool CarPerformanceShopScreen::IsPreviousLevelOwned(const Upgrade* trait) {
    if (!trait) return false;
    if (trait->levelIndex < 1) return true;
    const auto isBelow = [trait](const Upgrade* other) { return other->levelIndex == trait->levelIndex - 1; };
    const auto* below = FindIf(_cacheByCategory[trait->category], isBelow);
    return below && IsOwned(*below);
}

int CarPerformanceShopScreen::FittedIndex() {
    // Gives -1 when nothing in the active category is fitted.
    return IndexWhere(ActiveList(), [this](const Upgrade* upgrade) { return IsEquipped(upgrade); });
}

void CarPerformanceShopScreen::SelectCategory(PerformanceCategory category) {
    // Must come first: ActiveList, and with it the rebuild and the selection below, reads the
    // active category.
    _activeCategory = category;
    for (const PerformanceCategory other : EnumValues<PerformanceCategory>()) {
        if (const auto button = ButtonOf(other)) button->Get<CarShopItemUI>()->SelectedActive(other == category);
    }
    RebuildList();
    // An empty category selects null, which blanks the action button. Otherwise the -1 of an
    // unfitted category becomes 0, the lowest level.
    SelectItem(ActiveList().empty() ? nullptr : ActiveList()[std::max(FittedIndex(), 0)]);
}

void CarPerformanceShopScreen::RebuildList() {
    DiscardAll(_spawned);
    for (const Upgrade* upgrade : ActiveList()) {
        auto& entry = Spawn<PerformanceUpgradeItemUI>(itemPrefab, listRoot);
        entry.Bind(upgrade, IsOwned(upgrade), IsEquipped(upgrade), [this, upgrade] { SelectItem(upgrade); });
        _spawned.push_back(entry);
    }
}

void CarPerformanceShopScreen::SelectItem(const Upgrade* upgrade) {
    _selected = upgrade;
    RefreshAction();
    for (const auto& entry : _spawned) {
        entry->SetState(IsOwned(entry->Trait()), IsEquipped(entry->Trait()), entry->Trait() == upgrade);
    }
    RefreshBars();
}

void CarPerformanceShopScreen::RefreshBars() {
    DiscardAll(_barBlocks);
    if (!barRoot || !barBlockPrefab) return;
    const int fitted = FittedIndex();
    for (int i = 0; i < Count(ActiveList()); ++i) {
        _barBlocks.push_back(Spawn<ui::Image>(barBlockPrefab, barRoot));
        // Colours follow the fitted position, not ownership. With index 2 fitted out of five, the
        // first three blocks get ownedColor; with -1 none does.
        _barBlocks.back()->color = i <= fitted ? ownedColor : notOwnedColor;
    }
}

void CarPerformanceShopScreen::RefreshAction() {
    if (!actionButton || !actionLabel) return;
    const auto offer = [this](const std::string& label, bool enabled) {
        Offer{label, "", enabled}.Show(actionButton, actionLabel);
    };
    // Removed before the early returns, so a blank or locked offer leaves no click behind.
    RemoveClicks(actionButton);
    if (!_selected) return offer("", false);
    // Tested ahead of ownership, so even an owned upgrade cannot be fitted from here while the
    // level below it is not owned.
    if (!IsPreviousLevelOwned(_selected)) return offer("ÖNCEKİ SEVİYE GEREKLİ", false);

    if (!IsOwned(_selected)) {
        const int money = QuotedMoney(_purchase, _selected);
        // The price is part of the label, as in "(1500)" after the word for buying, and is left
        // out when it is zero or less.
        offer(money > 0 ? fmt::format("{} ({})", labels::Buy, money) : labels::Buy, _purchase->CanAfford(_selected));
        AddClick(actionButton, this, &CarPerformanceShopScreen::BuySelected);
    } else if (IsEquipped(_selected)) {
        offer(labels::Fitted, false);
    } else {
        offer(labels::Fit, true);
        AddClick(actionButton, this, &CarPerformanceShopScreen::EquipSelected);
    }
}

void CarPerformanceShopScreen::BuySelected() {
    if (!_selected) return;
    const SaveScope once(_save);
    Log::Info("Car Buy");
    const Upgrade& upgrade = *_selected;
    // A failed purchase changes nothing but the button, which is worked out again.
    if (!Buy(*_purchase, upgrade, ownerId, "perf:" + _carId + ":" + EnumName(upgrade.category))) return RefreshAction();

    _save->AddOwnedItem(upgrade.id, 1, ownerId);
    // Ownership is saved before the upgrade is fitted; the second save follows the fitting and the
    // change of active vehicle.
    _save->SaveNow();
    _equip->Equip(_carId, upgrade.category, upgrade.id);
    _save->SetActiveVehicle(_carId);
    _save->SaveNow();
    RequestCarRefresh("perf:buy");
    LoadUpgradesForCar(_carId);
    // Selecting the category again lands on the upgrade just fitted and redraws the bars.
    SelectCategory(_activeCategory);
}

void CarPerformanceShopScreen::EquipSelected() {
    if (!_selected) return;
    const SaveScope once(_save);
    _equip->Equip(_carId, _selected->category, _selected->id);
    RequestCarRefresh("perf:equip");
    // Fitting changes neither the catalog nor its order, so the upgrades are not loaded again.
    SelectCategory(_activeCategory);
}

void CarPerformanceShopScreen::RequestCarRefresh(const std::string& reason) const {
    Publish(CarRefreshRequestedSignal{GameFlowState::Garage, _carId, reason});
}
