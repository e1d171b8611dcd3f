/*
 * Looks up the group's windows by name, index or type, and selects one by calling SetEnabled on
 * each entry, with true for the match alone. Selecting needs a list without null entries, whereas
 * the lookup by name skips them.
 */
#include "game/universal/UIWindowSelectGroup.h"

#include "engine/core/Lists.h"
#include "game/universal/UIWindowManager.h"

using namespace engine;

namespace Dorvu {

Ref<UIWindow> UIWindowSelectGroup::GetWindow(const std::string& targetWindowName) const {
    for (const auto& window : windows) {
        if (window && window->windowName == targetWindowName) return window;
    }
    UIWindowManager::LogMissing("name: " + targetWindowName, "name");
    return nullptr;
}

Ref<UIWindow> UIWindowSelectGroup::GetWindow(int targetWindowIndex) const {
    // An index out of range gives null without a log entry; GetWindowOfType adds the error.
    return InRange(windows, targetWindowIndex) ? windows[targetWindowIndex] : nullptr;
}

Ref<UIWindow> UIWindowSelectGroup::GetWindowOfType(int index, const std::type_info& type) const {
    const Ref<UIWindow> window = GetWindow(index);
    if (const UIWindow* found = window.Get()) {
        if (typeid(*found) != type) throw std::bad_cast();
    } else {
        UIWindowManager::LogMissing("index: " + std::to_string(index), "index");
    }
    return window;
}

void UIWindowSelectGroup::SelectWindow(int index) {
    for (int i = 0; i < Count(windows); ++i) windows[i]->SetEnabled(i == index);
}

void UIWindowSelectGroup::SelectWindow(const Ref<UIWindow>& selectedWindow) {
    // Windows are compared by identity, so one from outside the list closes all.
    for (int i = 0; i < Count(windows); ++i) windows[i]->SetEnabled(windows[i] == selectedWindow);
}

void UIWindowSelectGroup::GetWindowsFromChildren() {
    // Only direct children are added. Entries already listed stay, and a second call adds no
    // duplicates.
    for (const Ref<Object>& child : object().Children()) {
        if (const Ref<UIWindow> window = child->Get<UIWindow>()) AddOnce(windows, window);
    }
}

}  // namespace Dorvu
