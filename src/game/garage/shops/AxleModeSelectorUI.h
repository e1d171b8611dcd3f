// Three buttons that choose both axles, the front or the rear.
#pragma once

#include "game/garage/GarageFwd.h"
#include "game/services/equip/RimSave.h"

class AxleModeSelectorUI : public engine::Component {
public:
    engine::Event<AxleMode> Changed;
    engine::Ref<engine::ui::Button> allButton, frontButton, rearButton;
    // Found on the buttons when unset.
    engine::Ref<engine::ui::Image> allButtonImage, frontButtonImage, rearButtonImage;
    engine::Ref<engine::ui::Text> allButtonText, frontButtonText, rearButtonText;
    engine::Color selectedColor = engine::Color::Green, normalColor = engine::Color::White;
    // These two go the other way round: the chosen button's label takes the normal one.
    engine::Color selectedTextColor = engine::Color::Black, normalTextColor = engine::Color::White;
    bool replaceButtonListeners = true;

    AxleMode CurrentMode() const { return currentMode; }
    void SetMode(AxleMode mode, bool notify);
    void RefreshVisuals();

    // Has the owner, and no earlier handler of its, hear of changes.
    template <class Owner>
    void Notify(Owner* owner, void (Owner::*handler)(AxleMode)) {
        Changed.Unsubscribe(owner);
        Changed.Subscribe(owner, handler);
    }

    void OnCreate() override;
    void OnEnable() override;

private:
    struct Choice {
        AxleMode mode;
        engine::Ref<engine::ui::Button>& button;
        engine::Ref<engine::ui::Image>& image;
        engine::Ref<engine::ui::Text>& text;
    };

    std::vector<Choice> Choices();
    void ResolveLooks();

    AxleMode currentMode = AxleMode::All;
};
