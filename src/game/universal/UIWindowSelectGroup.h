// A window that keeps one of its child windows open at a time, like a set of tabs.
#pragma once

#include "game/universal/UIWindow.h"

namespace Dorvu {

class UIWindowSelectGroup : public UIWindow {
public:
    std::vector<engine::Ref<UIWindow>> windows;

    // Logs an error when there is none.
    engine::Ref<UIWindow> GetWindow(const std::string& targetWindowName) const;
    engine::Ref<UIWindow> GetWindow(int targetWindowIndex) const;
    // Logs an error when there is none, and throws when it is not exactly a T.
    template <class T>
    engine::Ref<T> GetWindow(int index) const {
        return GetWindowOfType(index, typeid(T)).As<T>();
    }

    // An index outside the list closes all.
    void SelectWindow(int index);
    void SelectWindow(const engine::Ref<UIWindow>& selectedWindow);
    void GetWindowsFromChildren();

private:
    engine::Ref<UIWindow> GetWindowOfType(int index, const std::type_info& type) const;
};

}  // namespace Dorvu
