/*
 * Opens and closes a window by switching its object on or off. SetEnabled leaves the open flag and
 * the events to OnEnable and OnDisable, and itself updates the views and the manager's history.
 * Swapping two windows builds on SetEnabled and hands the back key an action for the way back.
 */
#include "game/universal/UIWindow.h"

#include "engine/core/Lists.h"
#include "game/universal/BackButtonHistoryManager.h"
#include "game/universal/UIWindowManager.h"

using namespace engine;

namespace Dorvu {

const std::vector<std::string>& UIWindow::GetWindowNames() const {
    return UIWindowManager::Instance()->windowNames;
}

void UIWindow::SetEnabled(bool state) {
    object().SetActive(state);
    UpdateViewVisibility();
    if (!useBackButton) return;
    auto& history = UIWindowManager::Instance()->windowEnableHistory;
    if (state) {
        history.emplace_back(this);
    } else {
        RemoveFirst(history, this);
    }
}

void UIWindow::UpdateViewVisibility() {
    for (const auto& view : views) {
        view->object().SetActive(view->orientation == UIWindowManager::Instance()->currentOrientation);
    }
}

void UIWindow::SwitchToWindow(UIWindow& sourceWindow) {
    sourceWindow.SetEnabled(false);
    SetEnabled(true);
    // Going from A to B stores "A from B". Running that closes B, opens A and stores the opposite
    // swap in turn.
    BackButtonHistoryManager::Instance()->AddToBackButton(
        [source = Ref<UIWindow>(sourceWindow), self = Ref<UIWindow>(this)] { source->SwitchToWindow(*self); });
}

void UIWindow::SwitchFromWindow(UIWindow& targetWindow) {
    targetWindow.SwitchToWindow(*this);
}

void UIWindow::EnableAllParents(bool enableWindowsWithoutNotify) {
    RefreshParents();
    for (const Ref<Object>& parent : _parents) {
        const Ref<UIWindow> window = parent->Get<UIWindow>();
        // With the flag set, a window's object is switched directly, past SetEnabled, so its views
        // and the history are not updated.
        if (window && !enableWindowsWithoutNotify) {
            window->SetEnabled(true);
        } else {
            parent->SetActive(true);
        }
    }
}

void UIWindow::RefreshParents() {
    _parents.clear();
    for (Ref<Object> parent = object().Parent(); parent; parent = parent->Parent()) _parents.push_back(parent);
}

void UIWindow::OnEnable() {
    windowActive = true;
    onWindowOpened.Raise();
}

void UIWindow::OnDisable() {
    windowActive = false;
    onWindowClosed.Raise();
}

}  // namespace Dorvu
