/*
 * Finds windows in the `windows` list by name, by type or by both, and opens or closes what it
 * finds. Lookups share Find, which is silent on a miss; the callers around it do the logging.
 * FindWindows searches the object tree instead, so it can return windows that the list lacks.
 * Setting currentOrientation changes no view until RefreshViews or a window's SetEnabled applies
 * it.
 */
#include "game/universal/UIWindowManager.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

using namespace engine;

namespace Dorvu {

void UIWindowManager::LogMissing(const std::string& sought, std::string_view criteria) {
    Log::Error("Can't find window with {}. Check UIWindowManager references has the window with this {}.", sought,
               criteria);
}

Ref<UIWindow> UIWindowManager::Find(const std::type_info* type, const Name& windowName) const {
    for (const auto& entry : windows) {
        const UIWindow* window = entry.Get();
        // The null test must come first, as typeid throws on a null pointer's target. The match is
        // exact: asking for UIWindow passes over a UIWindowSelectGroup.
        if (!window || (type && typeid(*window) != *type)) continue;
        // Without a name, the first entry of the type wins, so list order matters.
        if (!windowName || window->windowName == *windowName) return entry;
    }
    return nullptr;
}

Ref<UIWindow> UIWindowManager::GetWindow(const std::string& windowName) const {
    const Ref<UIWindow> window = Find(nullptr, windowName);
    if (!window) LogMissing(fmt::format("name: \"{}\"", windowName), "name");
    return window;
}

Ref<UIWindow> UIWindowManager::GetWindowOfType(const std::type_info& type, const Name& windowName) const {
    if (const Ref<UIWindow> window = Find(&type, windowName)) return window;
    const std::string typeName = Replace(engine::TypeName(type), "::", ".");
    if (windowName) {
        LogMissing(fmt::format("name: \"{}\" with type of {}", *windowName, typeName), "type and name");
    } else {
        LogMissing("type: " + typeName, "type");
    }
    return nullptr;
}

void UIWindowManager::SetWindowEnabled(const std::string& windowName, bool state) {
    if (const Ref<UIWindow> window = GetWindow(windowName)) window->SetEnabled(state);
}

void UIWindowManager::SetWindowOfTypeEnabled(const std::type_info& type, const Name& windowName, bool state) {
    if (!Find(&type, windowName)) Log::Error("Window Set Enabled Failed!");
    if (const Ref<UIWindow> window = GetWindowOfType(type, windowName)) window->SetEnabled(state);
}

void UIWindowManager::RefreshViews() {
    for (const auto& window : windows) {
        if (window) window->UpdateViewVisibility();
    }
}

void UIWindowManager::RefreshWindowReferences() {
    // This replaces the whole list, so entries from elsewhere in the scene are dropped.
    windows = GetAllInChildren<UIWindow>(Inactive::Include);
}

std::vector<Ref<UIWindow>> UIWindowManager::FindWindows(const std::string& name) const {
    auto found = GetAllInChildren<UIWindow>(Inactive::Include);
    std::erase_if(found, [&](const Ref<UIWindow>& window) { return window->windowName != name; });
    return found;
}

}  // namespace Dorvu
