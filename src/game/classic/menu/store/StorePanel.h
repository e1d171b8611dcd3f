// The classic store: its tabs, its tiles, what the chosen bundle holds, and the purchase.
#pragma once

#include "engine/core/Template.h"
#include "game/classic/menu/store/StoreBundleButton.h"

class LeftStorePanel;

class StorePanel : public engine::Component {
public:
    using BundleItem = StoreBundles::BundleItem;
    using Highlights = std::vector<engine::Ref<::SelectedHelper>>;
    using Tiles = std::vector<engine::Ref<StoreBundleButton>>;

    static inline engine::Ref<StorePanel> Instance;

    // Neither pointer is owned here, and both are used without a test, so they must be set before
    // Init runs.
    const StoreBundles* storeBundleSetting = nullptr;
    const InventorySetting* inventorySetting = nullptr;
    // This name hides the class SelectedHelper inside StorePanel, so the type is written
    // ::SelectedHelper here. Entries must follow the order of Tab, whose value picks the one to
    // light.
    Highlights SelectedHelper;            // of the eight tabs
    Highlights SelectedHelperTypeSelect;  // "all", then each rarity
    engine::Ref<PanelOpen> creditsPanel, kacoinPanel, keyPanel, bundlePackPanel, casebundlePackPanel, bottomPanel;
    engine::Ref<PanelOpen> carStatsPanelRight, leftStorePanelOpen;
    engine::Ref<PanelOpen> carStatsPanelLeft;  // optional, and never opened
    engine::Ref<LeftStorePanel> leftStorePanel;
    engine::Ref<engine::Object> tierSelect, bottomPanelContent, bundlePackContent, casePackContent;
    engine::Template forYouItem, containersItem, specialItem, carsItem, bundlePackItem, casePackItem;
    engine::Ref<engine::Object> buyButtons, buyButton1, buyButton2, buyButton3;
    engine::Ref<engine::ui::Text> buyButtonText1, buyButtonText2, buyButtonText3;
    engine::Ref<engine::ui::Image> buyButtonIcon1, buyButtonIcon2, buyButtonIcon3;
    engine::Ref<NotificationItem> carNotification, specialNotification, foryouNotification, containerNotification;

    engine::Ref<PanelOpen> thisPanel;
    // currentStoreBundle is a copy of one of the other four lists and points at the same tiles;
    // the rarity filter works on it alone.
    Tiles cars, forYou, containers, special, currentStoreBundle;
    Highlights bottomSelectedHelpers;  // of all tiles, by their index
    Highlights caseBundleItems;        // of the content rows on show
    // A copy of the bundle last passed to BottomButtonClick. The buy buttons take their price from
    // it, and RewardOk and rewardCase their goods.
    BundleItem currentBundle;
    // Cleared by AllPanelClose on each change of tab and set again by OpenContainers. It also
    // decides how Buy hands over the goods.
    bool isContainer = false;  // the containers tab is open
    // Must be set before the panel opens: OnPanelStatusChanged uses it up on that opening.
    bool isForved = false;     // whoever opens the store next chooses its tab

    void Init();
    void UpdateInit() const;

    void ForYouButton() { OpenBundles(Tab::ForYou, forYou); }
    void SpecialButton() { OpenBundles(Tab::Special, special); }
    void CarsButton();
    void ContainerButton();
    // "VINILS" selects the case of vinyls.
    void ContainerButton(const std::string& caseID);
    void KacoinButton();
    void CreditsButton();
    void KeysButton();
    void OtherButton() { OpenTab(Tab::Other); }

    void SetRarity(int index) const;
    void SetRarityAll() const;
    void BottomButtonClick(BundleItem bundleItem, int index);
    void CaseItemClick(int index) const;
    void SetLeftStatsItem(const InventoryItem& item, int amount) const;
    void SetLeftStatsBundle(const BundleItem& bundleItem) const;

    void BuyButton1() { Buy(currentBundle.buyPrice); }
    void BuyButton2() { Buy(currentBundle.buyPrice1); }
    void BuyButton3() { Buy(currentBundle.buyPrice2); }
    // Both hand over the bundle that is selected when they are called.
    void RewardOk(bool reward) const;
    void rewardCase(bool reward) const;
    void TrackKeysSpent(const std::string& priceType, int amount) const;

    void OnCreate() override;
    void OnStart() override { Init(); }

private:
    // The order matters twice: each value is an index into SelectedHelper, as Cars is 2, and the
    // tabs from KaCoin on are shown with the blur.
    enum class Tab { ForYou, Special, Cars, Containers, KaCoin, Credits, Keys, Other };

    Tiles BuildTiles(const engine::Template& tile, const std::vector<BundleItem>& bundles,
                     const engine::Ref<NotificationItem>& badge);
    // Defined in the .cpp file, so only code there can use it with new row types. Row needs an
    // Init(element, index), and its object a SelectedHelper.
    template <class Row, class Element>
    std::vector<engine::Ref<Row>> BuildRows(const engine::Template& row, engine::Object& parent,
                                            const std::vector<Element>& elements);
    void OnPanelStatusChanged(bool open);
    void AllPanelClose();
    void OpenTab(Tab tab);
    void OpenBundles(Tab tab, const Tiles& list);
    void OpenContainers();
    void SetCatagory(const Tiles& list);
    void SetBuyButton(const BundleItem& bundle) const;
    void Buy(InventoryItem::BuySell price);
};
