#include "game/garage/shops/InventoryScreen.h"

#include <map>

#include "game/garage/GarageHelpers.h"
#include "game/garage/screen/GarageUIScreenController.h"
#include "game/garage/screen/PreviewAdapter.h"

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
    _selected = nullptr;
    HideActionPopup();
    RebuildGrid();
    RefreshCategoryButtons();
}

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

Price InventoryScreen::CreatePositiveOnlyPrice(Price source) {
    std::erase_if(source.lines, [](const CurrencyAmount& line) { return line.amount <= 0; });
    return source;
}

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
    std::erase_if(_all, [this](const ItemTrait* item) { return !_save->isInventory(item->id); });
    RebuildGrid();
}

void InventoryScreen::RebuildGrid() {
    DiscardAll(_spawned);
    _visible = _all;
    if (selectedCategory != InventoryCategory::All) {
        std::erase_if(_visible, [this](const ItemTrait* item) { return ResolveCategory(item) != selectedCategory; });
    }
    for (const ItemTrait* item : _visible) {
        const bool owned = _purchase && _purchase->IsOwned(item->id, ownerId);
        auto& entry = Spawn<InventoryButton>(itemPrefab, contentParent);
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
    SetShown(actionPopupOpenButton, OpenTab(item).has_value());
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
    _selected = nullptr;
    HideActionPopup();
    Reload();
}

// Opening an item takes the player to the tab that fits it, with the car that it belongs to on the floor and the
// item chosen there.
void InventoryScreen::OnPopupOpenClicked() {
    const ItemTrait* item = _selected;
    if (item) Log::Info("[Inventory] Open action placeholder for item: {}", item->id);
    HideActionPopup();
    const std::optional<GarageUIState> tab = item ? OpenTab(*item) : std::nullopt;
    if (!tab) return;
    if (const CarTrait* car = CarOf(*item); car && _save->GetActiveVehicle() != car->id) {
        _save->SetActiveVehicle(car->id);
        if (PreviewAdapter::Instance) PreviewAdapter::Instance->Show(car);
    }
    const auto screens = GarageUIScreenController::Instance();
    if (!screens) return;
    OpenAsking(item->id, [&] { screens->SetState(*tab); });
}

const CarTrait* InventoryScreen::CarOf(const ItemTrait& item) const {
    const CarTrait* car = nullptr;
    if (const auto* part = item.GetTraitAs<CarPartTrait>()) car = part->car;
    if (const auto* upgrade = item.GetTraitAs<CarPerformanceUpgradeTrait>()) car = upgrade->car;
    if (const auto* vinyl = item.GetTraitAs<VinilsTrait>()) {
        car = vinyl->carTrait ? vinyl->carTrait : (_items ? _items->GetCar(vinyl->carId) : nullptr);
    }
    return car;
}

std::optional<GarageUIState> InventoryScreen::OpenTab(const ItemTrait& item) const {
    using enum InventoryCategory;
    static const std::map<InventoryCategory, GarageUIState> tabs = {
        {CarPart, GarageUIState::Body}, {Vinyl, GarageUIState::Vinils}, {Performance, GarageUIState::Performance},
        {Rim, GarageUIState::Rim},      {Wheel, GarageUIState::Wheels}, {Color, GarageUIState::Color}};
    const auto tab = tabs.find(ResolveCategory(&item));
    if (tab == tabs.end() || !_save) return std::nullopt;
    // Only a car that is in the garage can be shown.
    const CarTrait* car = CarOf(item);
    if (car && !_save->isUse(car->id)) return std::nullopt;
    return tab->second;
}
