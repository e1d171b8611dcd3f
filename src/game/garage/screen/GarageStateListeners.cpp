/*
 * Reacts to garage signals by recolouring a button, showing a set of roots or pressing a list
 * entry. The button's look follows the current state, while the roots follow the requested one.
 * Subscriptions begin when a component is enabled, and the look and list listeners end theirs when
 * disabled.
 */
#include "game/garage/screen/GarageStateListeners.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void GarageUIStateListener::OnEnable() {
    _token = Listen<GarageUIStateChangedSignal>(this, &GarageUIStateListener::OnSignal);
}

void GarageUIStateListener::OnDisable() {
    StopListening(_token);
}

bool GarageUIStateListener::IsSelected(GarageUIState itemState, GarageUIState current) const {
    // Matching by section keeps a section's button lit while another tab of that section is open.
    return treatAsSectionRoot ? SectionOf(itemState) == SectionOf(current) : itemState == current;
}

void GarageUIStateListener::ApplyVisual(GarageUIState current) {
    // Stands in when no theme is assigned, so the colours below need no null checks.
    static const GarageUITheme plain;
    const GarageUITheme& theme = garageUITheme ? *garageUITheme : plain;
    const bool selected = IsSelected(myState, current);
    const Color ink = selected ? theme.blackDefaultColor : theme.whiteDefaultColor;
    Tint(background, selected ? theme.whiteOpacityDefaultColor : theme.blackOpacityDefaultColor);
    Tint(line, selected ? theme.yellowColor : theme.blackOpacityDefaultColor);
    Tint(icon, ink);
    Tint(titleText, ink);
    Tint(arrow, theme.yellowColor);
    SetShown(arrow, selected);
}

void GarageStateController::OnEnable() {
    _stateToken = Listen<GarageUIStateChangedSignal>(this, &GarageStateController::OnGarageStateChanged);
}

void GarageStateController::OnGarageStateChanged(GarageUIStateChangedSignal signal) {
    // A request for a tab that opens a default sub-tab still counts, although the current state
    // then names the sub-tab.
    active = signal.Requested == garageState;
    if (active) SetShown(stateRoot, true);
}

void GarageListIndexListener::OnEnable() {
    _tok = Listen<GarageUISubIndexRequestedSignal>(this, &GarageListIndexListener::OnIndexRequested);
}

void GarageListIndexListener::OnDisable() {
    StopListening(_tok);
}

void GarageListIndexListener::OnIndexRequested(GarageUISubIndexRequestedSignal signal) {
    // The empty check must come before Clamp, whose upper bound would otherwise be -1.
    if (signal.state != listenState || items.empty()) return;
    // With four items, index 9 presses the last and -1 the first. Raising onClick runs the
    // handlers that a real press would.
    if (const auto button = items[Clamp(signal.index, 0, Count(items) - 1)]) button->onClick.Raise();
}
