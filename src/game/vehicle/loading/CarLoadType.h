// How a spawned car is set up.
#pragma once

#include "engine/core/Enum.h"

enum class CarLoadType {
    GARAGE,   // the owned car in the menu
    OFFLINE,  // the owned car in a game scene
    STOCK,    // a catalogue car on show
    CUSTOM,   // a level's own car
    ONLINE,   // as OFFLINE, without becoming the current car
};
ENUM_NAMES(CarLoadType, GARAGE, OFFLINE, STOCK, CUSTOM, ONLINE)

constexpr bool IsForShow(CarLoadType type) {
    return type == CarLoadType::GARAGE || type == CarLoadType::STOCK;
}

constexpr bool IsOwnedCar(CarLoadType type) {
    return type != CarLoadType::STOCK && type != CarLoadType::CUSTOM;
}
