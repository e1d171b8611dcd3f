/*
 * Publishes a UIAudioPlaySignal when a button is clicked or a widget is entered; without a bus,
 * which is looked up on each enabling, no sound is asked for.
 */
#include "game/garage/audio/UIAudioEmitters.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void UIButtonAudioEmitter::OnEnable() {
    _bus = ServiceManager::Find<ISignalBus>();
    _button = Get<ui::Button>();
    AddClick(_button, this, &UIButtonAudioEmitter::HandleClick);
}

void UIButtonAudioEmitter::OnDisable() {
    // Undoes the AddClick of OnEnable, so enabling again does not double the sound.
    if (_button) _button->onClick.Remove(this);
}

void UIButtonAudioEmitter::HandleClick() {
    if (_bus) _bus->Publish(UIAudioPlaySignal{clickEvent});
    Log::Info("[Audio] tiklandi {}", EnumName(clickEvent));
}

void UIHoverAudioEmitter::OnEnable() {
    _bus = ServiceManager::Find<ISignalBus>();
}

void UIHoverAudioEmitter::OnPointerEnter(const ui::PointerEvent&) {
    if (_bus) _bus->Publish(UIAudioPlaySignal{hoverEvent});
}
