// A window of a menu: open while its object is active. Its scene needs a UIWindowManager.
#pragma once

#include "game/universal/UIWindowView.h"

namespace Dorvu {

class UIWindow : public engine::Component {
public:
    bool registerOnHistory = false;
    std::string windowName;
    std::vector<engine::Ref<UIWindowView>> views;
    engine::Event<> onWindowOpened, onWindowClosed;
    bool useBackButton = false;  // it stands in the back key's history while open
    engine::Event<> onBackPressed;

    bool IsWindowActive() const { return windowActive; }
    const std::vector<std::string>& GetWindowNames() const;

    // Opens or closes the window. This hides Component::SetEnabled, which switches the component alone.
    virtual void SetEnabled(bool state);
    void ToggleWindow() { SetEnabled(!windowActive); }
    void UpdateViewVisibility();
    // Both swap two windows and have the back key swap them again.
    void SwitchToWindow(UIWindow& sourceWindow);
    void SwitchFromWindow(UIWindow& targetWindow);
    void EnableAllParents(bool enableWindowsWithoutNotify);

    void OnEnable() override;
    void OnDisable() override;

    void Fields(auto& a) {
        a("registerOnHistory", registerOnHistory)("windowName", windowName)("useBackButton", useBackButton);
    }

private:
    void RefreshParents();

    bool windowActive = false;
    std::vector<engine::Ref<engine::Object>> _parents;  // nearest first
};

}  // namespace Dorvu
