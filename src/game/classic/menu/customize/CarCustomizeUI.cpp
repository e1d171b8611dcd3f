/*
 * Runs the customisation screen by opening one tab at a time and bringing the player back to the
 * same tab after a visit to the store. A requested tab goes through AskForTab, which may ask for
 * confirmation, and then SwitchTo, which closes the old tab before opening the new one. Each tab
 * drops its own preview as it closes. The store trip is carried by pendingTab, which is set when
 * the store closes and used up when this screen next opens.
 */
#include "game/classic/menu/customize/CarCustomizeUI.h"

#include "engine/core/Log.h"
#include "game/classic/core/audio/SoundManagerScene.h"
#include "game/classic/core/widgets/InfoPanel.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/core/widgets/SelectedHelper.h"
#include "game/classic/menu/customize/CarCustomizePerformancePanel.h"
#include "game/classic/menu/shell/MenuUIManager.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "game/vehicle/loading/CarDatas.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "game/vehicle/look/CarCustomize.h"

using namespace engine;

void CarCustomizeUI::OnCreate() {
    Instance = this;
    SceneCarLoader::OnReadyCar.Subscribe(this, &CarCustomizeUI::OnReadyCar);
    Get<PanelOpen>()->OnPanelStatusChanged.Subscribe(this, &CarCustomizeUI::OnPanelStatusChanged);
}

void CarCustomizeUI::OnReadyCar(Object& car) {
    cc = car.Get<CarCustomize>();
    carDatas = car.Get<CarDatas>();
    carProfileManager = car.Get<CarProfileManager>();
}

void CarCustomizeUI::OnPanelStatusChanged(bool open) {
    if (!open) return AllPanelClose();
    // With no tab pending, the screen starts on performance. Otherwise the pending tab is cleared
    // as it is read, so that the next ordinary opening starts on performance again.
    if (pendingTab == NoTab) return PerformancePanel();
    OpenTab(std::exchange(pendingTab, NoTab));
}

PanelOpen& CarCustomizeUI::PanelOf(int tab) const {
    switch (tab) {
        case BodyTab: return *bodyPanel;
        case WheelsTab: return *wheelPanel;
        case RimsTab: return *rimPanel;
        case ColorTab: return *colorPanel;
        case VinilsTab: return *vinilsPanel;
        default: return *performancePanel;
    }
}

void CarCustomizeUI::AskForTab(int tab) {
    // isBuy is true when nothing is on offer, so there is nothing to lose and no question is
    // needed.
    if (isBuy) return SwitchTo(tab);
    // Escape can close the screen under the question.
    const auto confirm = [this, tab] {
        if (Get<PanelOpen>()->Active()) SwitchTo(tab);
    };
    InfoPanel::Instance->OpenInfo(infoTitle, infoDes, confirm, "CONFIRM", "CANCEL");
}

void CarCustomizeUI::SwitchTo(int tab) {
    // Closing comes first: a tab that closes resets the look and hides the buy buttons, which
    // would otherwise undo what the new tab has just set up.
    AllPanelClose();
    PanelOf(tab).SetActive(true);
    TopButtonClick(tab >= PerformanceTab && tab <= VinilsTab ? tab : PerformanceTab);
}

void CarCustomizeUI::OpenTab(int tab) {
    SwitchTo(tab);
    // Follows the switch, because opening a tab sets its own starting choice, which the restored
    // one has to replace.
    PanelOf(tab).Get<CustomizeTab>()->RestoreState();
}

void CarCustomizeUI::TopButtonClick(int index) {
    SelectedHelper::SelectOnly(topSelectedHelper, currentTab = index);
    UpdateButtonSounds();
}

void CarCustomizeUI::AllPanelClose() const {
    for (const auto& panel : {bodyPanel, colorPanel, vinilsPanel, rimPanel, wheelPanel, performancePanel}) {
        panel->SetActive(false);
    }
}

void CarCustomizeUI::SetCloseBuyButton() {
    for (const auto& button : {buyButton2, buyButton1, cardButton, colorBuyButton, useButton}) button->SetActive(false);
    // Only a later Offer, or the performance tab's SetButton, makes this false again.
    isBuy = true;
}

CarCustomizeUI::Clip CarCustomizeUI::TabSound() const {
    const std::pair<Ref<PanelOpen>, Clip> tabs[]{{bodyPanel, bodySound},    {colorPanel, colorSound},
                                                 {vinilsPanel, vinylSound}, {rimPanel, rimSound},
                                                 {wheelPanel, wheelSound},  {performancePanel, performanceSound}};
    for (const auto& [panel, sound] : tabs) {
        if (panel && panel->Active()) return sound;
    }
    return defaultSound;
}

void CarCustomizeUI::UpdateButtonSounds() const {
    // Every button gets the default first, hidden ones included, and the three below are then
    // overridden. This clears the sound of the previous tab, and it relies on the new tab being
    // active already, since TabSound looks for the active panel.
    for (const auto& button : GetAllInChildren<ButtonHelper>(Inactive::Include)) button->sound = defaultSound;
    const Ref<Object> installButton = performancePanel->Get<CarCustomizePerformancePanel>()->installButton;
    for (const auto& button : {useButton, cardButton, installButton}) {
        if (button && button->Get<ButtonHelper>()) button->Get<ButtonHelper>()->sound = TabSound();
    }
}

void CarCustomizeUI::PlayCurrentPanelSound() const {
    const Clip sound = TabSound();
    if (sound && sound != defaultSound && SoundManagerScene::Instance)
        SoundManagerScene::Instance->PlaySingle(sound, 1, 1);
}

// Closing the store reloads the car, and the screen can only open again once that is there.
Action CarCustomizeUI::CreateStoreReturnAction() {
    // Captured now, while the tab still holds its choice; closing it would drop the preview. The
    // tab number is copied into the action for the same reason, as currentTab may have changed by
    // the time it runs.
    PanelOf(currentTab).Get<CustomizeTab>()->CaptureState();
    return [this, tab = currentTab] {
        pendingTab = tab;
        // Dropping the earlier subscription keeps at most one alive if the action runs twice. The
        // new one is made before the store closes, so that it is there when the reloaded car is
        // announced.
        SceneCarLoader::OnReadyCar.Unsubscribe(storeReturn);
        storeReturn = SceneCarLoader::OnReadyCar.Subscribe(this, &CarCustomizeUI::ReturnFromStore_OnReadyCar);
        MenuUIManager::Instance->storePanel->SetActive(false);
    };
}

void CarCustomizeUI::ReturnFromStore_OnReadyCar() {
    // A preview that was still on its way comes first.
    if (!IsOwnedCar(SceneCarLoader::Instance->currentLoadType)) return;
    // One return only: cars announced later must not open the screen again.
    SceneCarLoader::OnReadyCar.Unsubscribe(storeReturn);
    MenuUIManager::Instance->CarCustomizeButtonClick();
}

void CarCustomizeUI::ContainerButton() const {
    Log::Info("Container");
}

CarCustomize& CustomizeTab::Look() {
    return *Customizer().cc;
}

void CustomizeTab::OnCreate() {
    // A tab that overrides OnCreate has to call this one, or OnOpened and OnClosed are not run.
    // OnClosed comes last, after the look is reset and the buttons are hidden.
    Get<PanelOpen>()->OnPanelStatusChanged.Subscribe(this, [this](bool open) {
        if (open) return OnOpened();
        Look().SetDefault();
        Customizer().SetCloseBuyButton();
        OnClosed();
    });
}
