/*
 * Finds the two joysticks and relays their changes to static events. OnCreate must search before
 * it subscribes, because a joystick put into a slot later gets no relay.
 */
#include "game/vehicle/joysticks/JoystickUI.h"

using namespace engine;

namespace UI {

void JoystickUI::OnCreate() {
    Instance = this;
    AutoFindJoysticksIfNull();
    for (const int id : {1, 2}) {
        if (!ById(id)) continue;
        ById(id)->OnDeltaChanged.Subscribe(this, [id](Vec2 delta) {
            (id == 1 ? OnJoystick1DeltaChanged : OnJoystick2DeltaChanged).Raise(delta);
            OnJoystickDeltaChanged.Raise(id, delta);
        });
    }
}

void JoystickUI::AutoFindJoysticksIfNull() {
    if (joystick1 && joystick2) return;
    const auto found = GetAllInChildren<JoystickHandler>(Inactive::Include);
    for (const auto& joystick : found) {
        if (!joystick1 && joystick->joystickId == 1) joystick1 = joystick;
        if (!joystick2 && joystick->joystickId == 2) joystick2 = joystick;
    }
    // The order of the search fills what the ids left open. If two joysticks both have id 1, the
    // first becomes joystick1 by its id and the second becomes joystick2 by its place.
    if (!joystick1 && !found.empty()) joystick1 = found[0];
    if (!joystick2 && found.size() >= 2) joystick2 = found[1];
}

void JoystickUI::SetJoystickActive(int id, bool active) const {
    if (const auto joystick = ById(id)) joystick->object().SetActive(active);
}

void JoystickUI::ResetJoysticks() const {
    for (const auto& joystick : {joystick1, joystick2}) {
        if (joystick) joystick->ResetJoystick();
    }
}

}  // namespace UI
