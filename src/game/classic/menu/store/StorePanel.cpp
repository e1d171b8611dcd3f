/*
 * Builds the store's tiles, switches between its tabs, shows what the chosen bundle holds and
 * carries out the purchase. A tab opens through OpenTab, which hides the panels of the others, and
 * then shows its own; tabs with tiles go on to SetCatagory, which clicks the first one.
 * BottomButtonClick stores the chosen bundle in currentBundle, where Buy and the reward methods
 * read it. isContainer decides whether that bundle is a case to open or a set of items to hand
 * over.
 */
#include "game/classic/menu/store/StorePanel.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/classic/core/AdManager.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/core/settings/PostProgressManager.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/core/widgets/SelectedHelper.h"
#include "game/classic/menu/PartCard.h"
#include "game/classic/menu/shell/MainGameManager.h"
#include "game/classic/menu/shell/MenuGameManager.h"
#include "game/classic/menu/shell/MenuUIManager.h"
#include "game/classic/menu/store/CaseOpenManager.h"
#include "game/classic/menu/store/LeftStorePanel.h"
#include "game/classic/menu/store/ShowManager.h"
#include "game/missions/progress/MissionManager.h"
#include "game/missions/progress/MissionSetting.h"

using namespace engine;

namespace {

// Sends a player who cannot pay to where the missing item is offered. The exact match is tested
// first, then any type containing KEY; the rest is passed on by its type.
void GoWhereItIsSold(const std::string& priceType) {
    MenuUIManager& menu = *MenuUIManager::Instance;
    if (priceType == item_types::Werehouse) return menu.GotoStoreWerehouse();
    if (Contains(priceType, "KEY")) return menu.StorePanelOpenKeys();
    menu.OpenStoreFor(priceType);
}

}  // namespace

void StorePanel::OnCreate() {
    Instance = this;
    thisPanel = Get<PanelOpen>();
    thisPanel->OnPanelStatusChanged.Subscribe(this, &StorePanel::OnPanelStatusChanged);
    InventoryManager::OnInventoryChange.Subscribe(this, &StorePanel::UpdateInit);
}

// The order of these calls fixes the tiles' indexes, which run on across the lists: with 3 cars
// and 2 cases, the containers get 3 and 4 and the first special tile gets 5.
void StorePanel::Init() {
    cars = BuildTiles(carsItem, storeBundleSetting->cars, carNotification);
    containers = BuildTiles(containersItem, storeBundleSetting->cases, containerNotification);
    special = BuildTiles(specialItem, storeBundleSetting->special, specialNotification);
    forYou = BuildTiles(forYouItem, storeBundleSetting->forYou, foryouNotification);
}

StorePanel::Tiles StorePanel::BuildTiles(const Template& tile, const std::vector<BundleItem>& bundles,
                                         const Ref<NotificationItem>& badge) {
    Tiles tiles;
    for (const BundleItem& bundle : bundles) {
        // Taken before the push below, so it equals the position of this tile's highlight in
        // bottomSelectedHelpers, where BottomButtonClick looks it up.
        const int index = Count(bottomSelectedHelpers);
        StoreBundleButton& button =
            *tiles.emplace_back(Instantiate(tile, *bottomPanelContent).Get<StoreBundleButton>());
        button.Init(bundle, index);
        // Added here and not on a refresh: UpdateInit runs Init again for the same tile, and a
        // suffix added there would grow each time.
        button.notificationItem->id += std::to_string(index);
        button.notificationItem->parentNotificationItem = badge;
        bottomSelectedHelpers.push_back(button.Get<::SelectedHelper>());
    }
    return tiles;
}

void StorePanel::UpdateInit() const {
    for (const Tiles* list : {&cars, &containers, &special, &forYou}) {
        for (const auto& tile : *list) tile->UpdateInit();
    }
}

void StorePanel::OnPanelStatusChanged(bool open) {
    if (open) {
        // The exchange reads and clears the flag together, so a forced opening skips the cars tab
        // once and the next plain opening shows it again.
        if (!std::exchange(isForved, false)) CarsButton();
        return;
    }
    carStatsPanelRight->SetActive(false);
    ShowManager::Instance->DestroyShowItem();
    PostProgressManager::Instance->UIBlur(false);
    MenuGameManager::Instance->RestoreOwnCar();
    MainGameManager::Instance->SetGarage();
}

// Callers must set isContainer and open their panels only after this. leftStorePanelOpen is not in
// the list; OpenTab hides it itself.
void StorePanel::AllPanelClose() {
    isContainer = false;
    buyButtons->SetActive(false);
    tierSelect->SetActive(false);
    for (const auto& panel : {bottomPanel, carStatsPanelRight, keyPanel, casebundlePackPanel, carStatsPanelLeft,
                              bundlePackPanel, kacoinPanel, creditsPanel}) {
        if (panel) panel->SetActive(false);
    }
}

void StorePanel::OpenTab(Tab tab) {
    // Relies on the order of Tab: KaCoin, Credits, Keys and Other come last and get the blur,
    // while the four tabs with tiles do not.
    PostProgressManager::Instance->UIBlur(tab >= Tab::KaCoin);
    leftStorePanelOpen->SetActive(false);
    AllPanelClose();
    ::SelectedHelper::SelectOnly(SelectedHelper, static_cast<int>(tab));
}

void StorePanel::OpenBundles(Tab tab, const Tiles& list) {
    OpenTab(tab);
    bottomPanel->SetActive(true);
    SetCatagory(list);
    MainGameManager::Instance->SetSpecial();
    bundlePackPanel->SetActive(true);
}

void StorePanel::CarsButton() {
    OpenTab(Tab::Cars);
    carStatsPanelRight->SetActive(true);
    bottomPanel->SetActive(true);
    tierSelect->SetActive(true);
    MainGameManager::Instance->SetSpecial();
    SetCatagory(cars);
}

void StorePanel::OpenContainers() {
    OpenTab(Tab::Containers);
    bottomPanel->SetActive(true);
    casebundlePackPanel->SetActive(true);
    // Must follow OpenTab, which clears it, and precede SetCatagory, whose click on the first tile
    // would otherwise be handled while the flag is still false.
    isContainer = true;
    MainGameManager::Instance->SetWareHouse();
    SetCatagory(containers);
}

void StorePanel::ContainerButton() {
    Log::Info("ContainerButton");
    OpenContainers();
}

void StorePanel::ContainerButton(const std::string& caseID) {
    OpenContainers();
    const std::string wanted = caseID == "VINILS" ? "VINILS CASE" : "";
    // OpenContainers has already clicked the first tile, so that one stays chosen when none
    // matches.
    for (const auto& tile : containers) {
        const bool matches = tile->bundleItem.FirstItemType() == wanted;
        Log::Info("{}", FormatBool(matches));
        if (matches) return tile->ButtonClick();
    }
}

void StorePanel::KacoinButton() {
    OpenTab(Tab::KaCoin);
    kacoinPanel->SetActive(true);
}

void StorePanel::CreditsButton() {
    OpenTab(Tab::Credits);
    creditsPanel->SetActive(true);
}

void StorePanel::KeysButton() {
    OpenTab(Tab::Keys);
    keyPanel->SetActive(true);
}

void StorePanel::SetCatagory(const Tiles& list) {
    // The tiles of all four lists share one parent, so every one is hidden before those of this
    // list are shown.
    for (const auto& tile : bottomSelectedHelpers) tile->object().SetActive(false);
    currentStoreBundle = list;
    SetRarityAll();
    if (!list.empty()) list.front()->ButtonClick();
}

// Entry 0 of the highlights stands for all, hence the shift by one: SetRarity(2) shows the tiles
// whose rarity value is 2 and lights entry 3. The chosen bundle stays chosen even when its tile is
// hidden.
void StorePanel::SetRarity(int index) const {
    for (const auto& tile : currentStoreBundle)
        tile->object().SetActive(static_cast<int>(tile->item.itemRarity) == index);
    ::SelectedHelper::SelectOnly(SelectedHelperTypeSelect, index + 1);
}

void StorePanel::SetRarityAll() const {
    for (const auto& tile : currentStoreBundle) tile->object().SetActive(true);
    ::SelectedHelper::SelectOnly(SelectedHelperTypeSelect, 0);
}

// Replaces the rows under a parent and keeps their highlights in step: row i is entry i of
// caseBundleItems, so CaseItemClick(i) finds it. Both kinds of row share that list, which
// therefore describes only the latest build.
template <class Row, class Element>
std::vector<Ref<Row>> StorePanel::BuildRows(const Template& row, Object& parent, const std::vector<Element>& elements) {
    parent.DestroyChildren();
    caseBundleItems.clear();
    std::vector<Ref<Row>> rows;
    for (int i = 0; i < Count(elements); ++i) {
        Object& made = Instantiate(row, parent);
        rows.emplace_back(made.Get<Row>())->Init(elements[i], i);
        caseBundleItems.push_back(made.Get<::SelectedHelper>());
    }
    return rows;
}

void StorePanel::BottomButtonClick(BundleItem bundleItem, int index) {
    currentBundle = std::move(bundleItem);
    if (isContainer) {
        ShowManager::Instance->DestroyShowItem();
        const CaseBundle drops = inventorySetting->GetCaseBundle(currentBundle.FirstItemType());
        BuildRows<CaseBundleItem>(casePackItem, *casePackContent, drops.caseItems);
        MainGameManager::Instance->SetWareHouse();
    } else {
        const auto rows = BuildRows<StoreBundlePackItem>(bundlePackItem, *bundlePackContent, currentBundle.StoreItem);
        if (!rows.empty()) rows.front()->ButtonOnClick();
    }
    SetBuyButton(currentBundle);
    buyButtons->SetActive(!currentBundle.StoreItem.empty());
    ::SelectedHelper::SelectOnly(bottomSelectedHelpers, index);
}

void StorePanel::CaseItemClick(int index) const {
    ::SelectedHelper::SelectOnly(caseBundleItems, index);
}

void StorePanel::SetLeftStatsItem(const InventoryItem& item, int amount) const {
    leftStorePanel->ShowItem(item, amount);
}

void StorePanel::SetLeftStatsBundle(const BundleItem& bundleItem) const {
    leftStorePanel->ShowBunle(bundleItem);
}

// Button 1 shows even for an amount of 0. Buttons 2 and 3 are judged separately: with amounts of 0
// and 5, the second is hidden and the third is shown.
void StorePanel::SetBuyButton(const BundleItem& bundle) const {
    const auto show = [this](const InventoryItem::BuySell& price, ui::Image& icon, ui::Text& text) {
        ShowIcon(icon, inventorySetting->GetItemWithType(price.Type));
        ShowAmount(text, price.amount);
    };
    show(bundle.buyPrice, *buyButtonIcon1, *buyButtonText1);
    show(bundle.buyPrice1, *buyButtonIcon2, *buyButtonText2);
    show(bundle.buyPrice2, *buyButtonIcon3, *buyButtonText3);
    buyButton1->SetActive(true);
    buyButton2->SetActive(bundle.buyPrice1.amount > 0);
    buyButton3->SetActive(bundle.buyPrice2.amount > 0);
}

// The price is a copy, so it stays the same if currentBundle changes during the purchase. The
// checks come before payment: an empty bundle, a case that cannot be opened or a short balance
// ends the call with nothing removed.
void StorePanel::Buy(InventoryItem::BuySell price) {
    if (currentBundle.StoreItem.empty()) return;
    if (isContainer && !CaseOpenManager::Instance->CanOpen(currentBundle.FirstItemType())) return;
    if (price.Type == item_types::Ads) {
        // Chosen before the ad starts, so switching tabs while it runs does not change which of
        // the two methods receives the result.
        const auto handOver = isContainer ? &StorePanel::rewardCase : &StorePanel::RewardOk;
        return AdManager::Instance->ShowReward(this, [this, handOver](bool reward) { (this->*handOver)(reward); });
    }
    if (!InventoryManager::Instance->IsHas(price.Type, price.amount)) return GoWhereItIsSold(price.Type);

    InventoryManager::Instance->RemoveItem(price.Type, price.amount);
    if (!isContainer) return RewardOk(true);
    TrackKeysSpent(price.Type, price.amount);
    ShowManager::Instance->DestroyShowItem();
    MainGameManager::Instance->SetWareHouse();
    rewardCase(true);
}

void StorePanel::RewardOk(bool reward) const {
    if (!reward) return;
    for (const auto& [itemType, amount] : currentBundle.StoreItem)
        InventoryManager::Instance->AddItem(itemType, amount, true);
}

void StorePanel::rewardCase(bool reward) const {
    if (reward) CaseOpenManager::Instance->OpenCase(currentBundle.FirstItemType());
}

// Items of another category do not count, and without a MissionManager the payment stands but is
// not reported. A price of 2 keys is passed on as 2.0.
void StorePanel::TrackKeysSpent(const std::string& priceType, int amount) const {
    const bool isKey = inventorySetting->GetItemWithType(priceType).itemCatagory == InventoryItem::ItemCatagory::Keys;
    if (isKey && MissionManager::Instance) {
        MissionManager::Instance->missionSetting->SetMission("GetKey", static_cast<float>(amount));
    }
}
