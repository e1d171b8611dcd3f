// Sells the containers of one store tab. ForYou and Special grant all that is inside; the warehouse spins for one
// prize.
#pragma once

#include "game/garage/GarageFwd.h"

class ContainerButtonUI;
class GarageListIndexListener;
class IItemPreviewPresenter;
class RewardButtonUI;
class WarehouseSpinController;

struct ContainerShopReadySignal {
    std::string activeCarId;
};

class ContainerShopScreen : public engine::Component {
public:
    bool useServiceContainers = true;
    GarageUIState state = GarageUIState::ForYou;
    engine::Ref<engine::Object> containerListRoot, rewardListRoot;
    engine::Template containerButtonPrefab;                    // with a ContainerButtonUI
    engine::Template rewardButtonPrefab;                       // with a RewardButtonUI
    engine::Ref<engine::Component> previewPresenterBehaviour;  // on the presenter's object
    engine::Ref<engine::ui::Text> infoTitle, discountText, oldPriceText, priceText;
    engine::Ref<engine::ui::Image> infoIcon;
    engine::Ref<engine::ui::Button> buyButton, cancelButton;
    std::string ownerId = "0";
    std::string meta = "containershop";
    engine::Ref<GarageListIndexListener> garageListIndexListener;
    engine::Ref<WarehouseSpinController> warehouseSpinController;
    // In the warehouse, the first shows while a reward is previewed and the second otherwise.
    std::vector<engine::Ref<engine::Object>> garageRoot, warehouseRoot;
    // The warehouse's chooser of a currency.
    engine::Ref<engine::Object> buySelectedCanvas, buySelectedRoot;
    engine::Template buySelectedPrefab;  // with a WarehouseBuyButton

    // Both go to the warehouse. The first also lists the container for as long as this screen lives.
    void InjectAndShowContainer(const ContainerTrait* container);
    void ShowAndSelectContainer(const ContainerTrait* container);
    void OnBuyOne(CurrencyType type) { Purchase(type, true); }
    const ContainerTrait* SelectedContainer() const { return _selectedContainer; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUIRefresh(const Talvoric::Service::Signal::UIRefreshRequestedSignal& signal);
    void RefreshList();
    void FillActiveList();
    void BuildButtons();
    void SelectContainer(const ContainerTrait* container);
    void SelectReward(const std::string& itemId);
    void ClearPreview();
    void ClearAll();
    void SetRoot(bool showWarehouse);
    void OnBuyClicked() { Purchase(CurrencyType::Money, false); }
    void OnBuySelected();
    void CancelCanvas();
    void Purchase(CurrencyType currency, bool onePay);
    // How many rewards it granted.
    int GrantToInventory(const ContainerTrait& container) const;

    IItemService* _itemService = nullptr;
    IPurchaseService* _purchaseService = nullptr;
    engine::Ref<IItemPreviewPresenter> _preview;
    std::vector<const ContainerTrait*> _activeList, _runtimeInjectedContainers;
    const ContainerTrait *_selectedContainer = nullptr, *_pendingSelectContainer = nullptr;
    std::vector<engine::Ref<ContainerButtonUI>> _spawnedContainers;
    std::vector<engine::Ref<RewardButtonUI>> _spawnedRewards;
    SubscriptionToken _t1;
};
