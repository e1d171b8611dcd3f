/*
 * Turns the stored list of state colours into a lookup map and answers colour queries from it,
 * building the map on demand if reading has not done so.
 */
#include "game/garage/screen/GarageUITheme.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void GarageUITheme::BuildMap() {
    _map.emplace();
    // A later entry for the same state overwrites an earlier one.
    for (const StateColor& entry : colors) (*_map)[entry.state] = entry.color;
}

Color GarageUITheme::GetColor(GarageUIState state) {
    if (!_map) BuildMap();
    // State 203 tries 203, then its section 200.
    for (const GarageUIState key : {state, SectionOf(state)}) {
        if (const auto found = _map->find(key); found != _map->end()) return found->second;
    }
    return fallback;
}

void GarageUITheme::Fields(Archive& a) {
    a("fallback", fallback)("colors", colors)("yellowColor", yellowColor)("redColor", redColor);
    a("whiteDefaultColor", whiteDefaultColor)("whiteOpacityDefaultColor", whiteOpacityDefaultColor);
    a("blackDefaultColor", blackDefaultColor)("blackOpacityDefaultColor", blackOpacityDefaultColor);
}
