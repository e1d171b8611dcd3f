// Components that ask for a sound when their widget is clicked or entered.
#pragma once

#include "engine/ui/Pointer.h"
#include "game/garage/GarageFwd.h"
#include "game/garage/audio/UIAudioManager.h"

class UIButtonAudioEmitter : public engine::Component {
public:
    UIAudioEventType clickEvent = UIAudioEventType::ButtonClick;

    void Construct(ISignalBus* bus) { _bus = bus; }
    void HandleClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ui::Button> _button;
    ISignalBus* _bus = nullptr;
};

class UIHoverAudioEmitter : public engine::Component, public engine::ui::HoverHandler {
public:
    UIAudioEventType hoverEvent = UIAudioEventType::ButtonClick;

    void Construct(ISignalBus* bus) { _bus = bus; }

    void OnEnable() override;
    void OnPointerEnter(const engine::ui::PointerEvent&) override;

private:
    ISignalBus* _bus = nullptr;
};

// Only names the parts of a button's look.
class SignalButton : public engine::Component {
public:
    engine::Ref<engine::ui::Image> upgradeIcon, lockIcon, selecetedIcon, categoryIcon;
    engine::Ref<engine::ui::Text> categoryName;
};
