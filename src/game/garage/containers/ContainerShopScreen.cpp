/*
 * Fills one store tab with container buttons, shows the rewards of the selected container and
 * carries out its purchase. RefreshList gathers the list, builds the buttons and selects a
 * container, which in turn selects its first reward for the preview. The state field decides what
 * is listed and how buying works: for ForYou and Special, Purchase grants the rewards itself,
 * while the warehouse first asks for a currency and then opens the spin. SelectContainer counts on
 * the buttons having the order of _activeList, so the two must be rebuilt together.
 */
#include "game/garage/containers/ContainerShopScreen.h"

#include "engine/render/Camera.h"
#include "game/garage/GarageHelpers.h"
#include "game/garage/containers/ContainerWidgets.h"
#include "game/garage/containers/WarehouseSpinController.h"
#include "game/garage/screen/GarageStateListeners.h"
#include "game/garage/screen/GarageUIScreenController.h"
#include "game/garage/screen/PreviewAdapter.h"

using namespace engine;
using namespace garage;

namespace {

// Compares ids, not pointers, so two objects for one container count as the same. A negative
// result means that it is absent.
int IndexOfContainer(const std::vector<const ContainerTrait*>& list, const ContainerTrait& container) {
    return IndexWhere(list, [&container](const ContainerTrait* other) { return other->id == container.id; });
}

bool IsInWarehouse() {
    return GarageUIScreenController::Instance()->Current() == GarageUIState::Warehouse;
}

void GoToWarehouse() {
    if (const auto screens = GarageUIScreenController::Instance()) screens->SetState(GarageUIState::Warehouse);
}

}  // namespace

void ContainerShopScreen::OnCreate() {
    _preview = previewPresenterBehaviour ? previewPresenterBehaviour->Get<IItemPreviewPresenter>() : nullptr;
    if (!_preview)
        Log::Warning("[ContainerShopScreen] previewPresenterBehaviour IItemPreviewPresenter değil veya atanmadı.");
    _itemService = ServiceManager::Get<IItemService>();
    _purchaseService = ServiceManager::Find<IPurchaseService>();
    // Decided once, from the state at creation; a later change of state leaves the button's action
    // as it is.
    const bool spins = state == GarageUIState::Warehouse;
    ReplaceClick(buyButton, this, spins ? &ContainerShopScreen::OnBuySelected : &ContainerShopScreen::OnBuyClicked);
    for (const Ref<Object>& root : garageRoot) {
        // Roots that carry a camera stay on, since switching one off would stop its picture.
        if (root && !root->Get<Camera>()) root->SetActive(false);
    }
    SetShown(warehouseRoot, false);
}

void ContainerShopScreen::OnEnable() {
    _t1 = Listen<UIRefreshRequestedSignal>(this, &ContainerShopScreen::OnUIRefresh);
    RefreshList();
}

void ContainerShopScreen::OnDisable() {
    StopListening(_t1);
    DiscardAll(_spawnedContainers);
    DiscardAll(_spawnedRewards);
}

void ContainerShopScreen::OnUIRefresh(const UIRefreshRequestedSignal& signal) {
    // A blank ownerId in the signal addresses every screen. Changes of the inventory alone rebuild
    // nothing.
    if (!IsBlank(signal.ownerId) && signal.ownerId != ownerId) return;
    if (signal.reason != UIRefreshReason::Inventory) RefreshList();
}

void ContainerShopScreen::RefreshList() {
    FillActiveList();
    for (const ContainerTrait* injected : _runtimeInjectedContainers) {
        // Injected containers skip the test of showInContainerLists, but they too must belong to
        // this state. One that the service already lists isn't added twice.
        if (injected->state == state && IndexOfContainer(_activeList, *injected) < 0) _activeList.push_back(injected);
    }
    BuildButtons();

    // The mark lasts until its container turns up in the list. With no mark or no match, pending
    // is negative and the first container is selected instead.
    const int pending = _pendingSelectContainer ? IndexOfContainer(_activeList, *_pendingSelectContainer) : -1;
    if (pending >= 0) _pendingSelectContainer = nullptr;
    if (_activeList.empty()) {
        ClearAll();
    } else {
        SelectContainer(_activeList[std::max(pending, 0)]);
    }
    Publish(ContainerShopReadySignal{ServiceManager::Get<ISaveService>()->GetActiveVehicle()});
}

void ContainerShopScreen::FillActiveList() {
    using enum GarageUIState;
    // States without a tab of their own here, such as Wheels, list the ForYou containers.
    const GarageUIState tab = state == Warehouse || state == Special ? state : ForYou;
    _activeList.clear();
    if (useServiceContainers && _itemService) _activeList = _itemService->AllContainer();
    std::erase_if(_activeList,
                  [tab](const ContainerTrait* each) { return !each->showInContainerLists || each->state != tab; });
}

void ContainerShopScreen::BuildButtons() {
    DiscardAll(_spawnedContainers);
    if (garageListIndexListener) garageListIndexListener->items.clear();
    for (const ContainerTrait* container : _activeList) {
        auto& entry = Spawn<ContainerButtonUI>(containerButtonPrefab, containerListRoot);
        entry.Bind(*container, std::bind_front(&ContainerShopScreen::SelectContainer, this));
        _spawnedContainers.push_back(entry);
        if (garageListIndexListener) garageListIndexListener->AddIndex(entry.button);
    }
}

void ContainerShopScreen::SelectContainer(const ContainerTrait* container) {
    _selectedContainer = container;
    SetText(discountText, "%" + std::to_string(container->discount));
    SetText(oldPriceText, FirstAmountText(container->oldPriceText));
    SetText(priceText, FirstAmountText(container->price));
    const int index = IndexOfContainer(_activeList, *container);
    // A container outside the list has a negative index, which matches no button, so none is
    // highlighted.
    for (int i = 0; i < Count(_spawnedContainers); ++i) _spawnedContainers[i]->SetSelected(i == index);

    DiscardAll(_spawnedRewards);
    for (const ContainerRewardEntry& reward : container->rewards) {
        if (IsBlank(reward.id())) continue;
        auto& entry = Spawn<RewardButtonUI>(rewardButtonPrefab, rewardListRoot);
        entry.Bind(reward.id(), reward.ShownTitle(), reward.ShownIcon(),
                   std::bind_front(&ContainerShopScreen::SelectReward, this));
        _spawnedRewards.push_back(entry);
    }
    if (container->rewards.empty()) {
        ClearPreview();
    } else {
        SelectReward(container->rewards.front().id());
    }
    // Comes after SelectReward, which switches to the garage roots: choosing a container has to
    // end on the warehouse roots.
    SetRoot(true);
}

void ContainerShopScreen::SelectReward(const std::string& itemId) {
    const ItemTrait* item = _itemService ? _itemService->GetAny(itemId) : nullptr;
    // An unknown id still shows as the title, but the roots stay as they are because there is
    // nothing to preview.
    if (!item) {
        ClearPreview();
        SetText(infoTitle, itemId);
        return;
    }
    if (_preview) _preview->Show(item);
    SetText(infoTitle, item->GetDisplayTitle());
    SetSprite(infoIcon, item->GetIcon());
    SetRoot(false);
}

void ContainerShopScreen::ClearPreview() {
    if (_preview) _preview->Clear();
    SetText(infoTitle, "");
    SetSprite(infoIcon, nullptr);
}

void ContainerShopScreen::ClearAll() {
    _selectedContainer = nullptr;
    DiscardAll(_spawnedRewards);
    ClearPreview();
    SetText(priceText, labels::Nothing);
}

void ContainerShopScreen::SetRoot(bool showWarehouse) {
    // The roots change only while the warehouse is open; in other states they keep what they show.
    if (!IsInWarehouse()) return;
    SetShown(garageRoot, !showWarehouse);
    SetShown(warehouseRoot, showWarehouse);
}

void ContainerShopScreen::OnBuySelected() {
    if (!_selectedContainer) return;
    SetShown(buySelectedCanvas, true);
    ReplaceClick(cancelButton, this, &ContainerShopScreen::CancelCanvas);
    // Old buttons go first, or opening the chooser again would list each currency twice.
    DiscardChildren(buySelectedRoot);
    for (const CurrencyAmount& line : _selectedContainer->price.lines) {
        Spawn<WarehouseBuyButton>(buySelectedPrefab, buySelectedRoot)
            .Bind(
                nullptr, std::to_string(line.amount), EnumName(line.id), [this](CurrencyType type) { OnBuyOne(type); },
                line.id);
    }
}

void ContainerShopScreen::CancelCanvas() {
    SetShown(buySelectedCanvas, false);
}

void ContainerShopScreen::Purchase(CurrencyType currency, bool onePay) {
    if (!_selectedContainer || !_purchaseService) return;
    // Refers to the container itself, because listeners to the signals below may refresh the list
    // and change _selectedContainer in the middle of the purchase.
    const ContainerTrait& container = *_selectedContainer;
    // The spin holds the write on until it has drawn its prize.
    const SaveScope once(ServiceManager::Find<ISaveService>());
    CancelCanvas();
    const bool paid = _purchaseService->TryPurchase(container.id, currency, onePay, 1, ownerId, 1, meta).success;
    if (paid) {
        Publish(PurchaseSucceededSignal{meta});
        Publish(ContainerPurchasedSignal{container.id, ownerId, meta});
        SetRoot(true);
        // The grant runs while this signal is being built, so it is done before listeners hear of
        // it. For the warehouse the count is 0.
        Publish(ContainerOpenResultSignal{container.id, state, "", GrantToInventory(container), meta});
    } else {
        Publish(PurchaseFailedSignal{meta});
    }
    Log::Info("[Container] animasyon fiyat");
    if (!paid) return;

    if (IsInWarehouse()) {
        warehouseSpinController->Open(&container);
        Log::Info("[Container] animasyon basladi");
    }
    AnnounceInventoryChange(ownerId, container.id, "buy", UIRefreshReason::All, "buy:" + container.id);
}

// Rewards with a blank id are neither granted nor counted: of three rewards, one of them blank, it
// grants 2.
int ContainerShopScreen::GrantToInventory(const ContainerTrait& container) const {
    if (state != GarageUIState::ForYou && state != GarageUIState::Special) return 0;
    int granted = 0;
    for (const ContainerRewardEntry& reward : container.rewards) {
        if (IsBlank(reward.id())) continue;
        ServiceManager::Get<ISaveService>()->AddOwnedItem(reward.id(), 1, ownerId);
        ++granted;
    }
    return granted;
}

void ContainerShopScreen::InjectAndShowContainer(const ContainerTrait* container) {
    if (!container) return;
    // Kept once per id, so a second advertisement for the same container doesn't list it twice.
    if (IndexOfContainer(_runtimeInjectedContainers, *container) < 0) _runtimeInjectedContainers.push_back(container);
    _pendingSelectContainer = container;
    state = GarageUIState::Warehouse;
    GoToWarehouse();
    // Being switched on has refreshed the list already and used up the mark; the refresh below must select it too.
    _pendingSelectContainer = container;
    RefreshList();
}

void ContainerShopScreen::ShowAndSelectContainer(const ContainerTrait* container) {
    if (!container) return;
    // Must be set before FillActiveList, which filters by it.
    state = GarageUIState::Warehouse;
    FillActiveList();
    BuildButtons();
    SelectContainer(container);
    GoToWarehouse();
}
