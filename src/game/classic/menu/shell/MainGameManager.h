// Switches between the menu scene's three views, and pauses it when the application goes to the background.
#pragma once

#include "engine/core/Component.h"

class MainGameManager : public engine::Component {
public:
    static inline engine::Ref<MainGameManager> Instance;

    engine::Ref<engine::Object> garage, special, wareHouse;
    float lastTimeScale = 1;
    int pauseCount = 0;

    void SetGarage() const { Show(View::Garage); }
    void SetSpecial() const { Show(View::Special); }
    void SetWareHouse() const { Show(View::WareHouse); }
    // Pauses nest.
    void MenuPause(bool active);

    void OnCreate() override;
    void OnAppFocus(bool focused) override { OnAppPause(!focused); }
    void OnAppPause(bool paused) override;

private:
    // In the order of the camera's menu poses.
    enum class View { Garage, Special, WareHouse };

    void Show(View view) const;
};
