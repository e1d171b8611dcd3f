// The scene's registry of windows, found by name or by exact type.
#pragma once

#include <optional>
#include <typeinfo>

#include "game/universal/SceneSingleton.h"
#include "game/universal/UIWindow.h"

namespace Dorvu {

// A window that cannot be found is logged as an error.
class UIWindowManager : public SceneSingleton<UIWindowManager> {
public:
    using Name = std::optional<std::string>;

    UIWindowOrientation currentOrientation = UIWindowOrientation::Undefined;
    std::vector<std::string> windowNames;
    std::vector<engine::Ref<UIWindow>> windows;
    std::vector<engine::Ref<UIWindow>> windowEnableHistory;  // the most recently opened last

    engine::Ref<UIWindow> BaseWindow() const { return GetWindow("Base"); }
    engine::Ref<UIWindow> GetWindow(const std::string& windowName) const;
    template <class T>
    engine::Ref<T> GetWindow(const Name& windowName = {}) const {
        return GetWindowOfType(typeid(T), windowName).As<T>();
    }

    void EnableWindow(const std::string& windowName) { SetWindowEnabled(windowName, true); }
    void DisableWindow(const std::string& windowName) { SetWindowEnabled(windowName, false); }
    void SetWindowEnabled(const std::string& windowName, bool state);
    template <class T>
    void SetWindowEnabled(bool state) {
        SetWindowOfTypeEnabled(typeid(T), {}, state);
    }
    template <class T>
    void SetWindowEnabled(const std::string& windowName, bool state) {
        SetWindowOfTypeEnabled(typeid(T), windowName, state);
    }

    void RefreshViews();
    // Both look at its own object and all below, inactive ones included.
    void RefreshWindowReferences();
    std::vector<engine::Ref<UIWindow>> FindWindows(const std::string& name) const;

    static void LogMissing(const std::string& sought, std::string_view criteria);

    void Fields(auto& a) { a("currentOrientation", currentOrientation); }

private:
    engine::Ref<UIWindow> Find(const std::type_info* type, const Name& windowName) const;
    engine::Ref<UIWindow> GetWindowOfType(const std::type_info& type, const Name& windowName) const;
    void SetWindowOfTypeEnabled(const std::type_info& type, const Name& windowName, bool state);
};

}  // namespace Dorvu
