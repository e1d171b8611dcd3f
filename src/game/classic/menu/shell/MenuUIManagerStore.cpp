// The shell's shortcuts to the store.
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/menu/customize/CarCustomizeUI.h"
#include "game/classic/menu/shell/MenuUIManager.h"
#include "game/classic/menu/store/StorePanel.h"

using namespace engine;

Action MenuUIManager::GetStoreBackAction() {
    // With the store already open, its present way back is kept, so hopping between tabs by
    // shortcut still leads out to the screen from which the store was entered.
    if (storePanel->Active() && backButtonAction) return backButtonAction;
    if (customizePanel->Active() && CarCustomizeUI::Instance)
        return CarCustomizeUI::Instance->CreateStoreReturnAction();
    return ReturnToBase(storePanel);
}

void MenuUIManager::OpenStoreShortcut(bool skipDefaultTab) {
    // Must be asked before the panels are closed, since the answer depends on which of them is
    // active.
    Action back = GetStoreBackAction();
    SetAllPanelClose();
    // Set before the panel is activated, so that code running on activation already sees the flag.
    if (skipDefaultTab) storePanel->Get<StorePanel>()->isForved = true;
    storePanel->SetActive(true);
    SetBackButton(std::move(back));
}

void MenuUIManager::StorePanelOpenMoney() {
    OpenStoreShortcut();
    StorePanel::Instance->CreditsButton();
}

void MenuUIManager::StorePanelOpenKaCoin() {
    OpenStoreShortcut();
    StorePanel::Instance->KacoinButton();
}

void MenuUIManager::StorePanelOpenKeys() {
    OpenStoreShortcut();
    StorePanel::Instance->KeysButton();
}

void MenuUIManager::GotoStoreWerehouse() {
    OpenStoreShortcut();
    StorePanel::Instance->ContainerButton();
}

void MenuUIManager::GotoStoreWerehouse(std::string caseID) {
    // The default tab is skipped because the next call picks the container tab for this particular
    // case.
    OpenStoreShortcut(true);
    StorePanel::Instance->ContainerButton(caseID);
}

void MenuUIManager::OpenStoreFor(const std::string& priceType) {
    if (priceType == item_types::Money) return StorePanelOpenMoney();
    StorePanelOpenKaCoin();
}
