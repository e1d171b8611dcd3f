// The code of a garage screen. Its section is the value rounded down to hundreds.
#pragma once

#include "engine/core/Enum.h"

// Numbers the garage screens so that a section can be worked out from a screen's code: Rim is 204,
// and 204 / 100 * 100 gives 200, Customize. A new screen must therefore take a number within its
// section's hundred.
enum class GarageUIState {
    Home = 0,

    Store = 100,
    ForYou = 101,
    Special = 102,
    Cars = 103,
    Warehouse = 104,
    Coin = 105,
    Money = 106,
    Other = 107,
    Key = 108,

    Customize = 200,
    Performance = 201,
    Body = 202,
    Wheels = 203,
    Rim = 204,
    Color = 205,
    Vinils = 206,

    Task = 300,
    Daily = 301,
    Weekly = 302,
    Achievements = 303,
    Calender = 304,
    Spin = 305,

    Inventory = 400,
    All = 401,
    ICars = 402,
    Rims = 403,
    Container = 404,
    Tuning = 405,
    Items = 406,

    PlayGame = 900
};
// Repeats the enumerators by name, so a change above must be made here too.
ENUM_NAMES(GarageUIState, Home, Store, ForYou, Special, Cars, Warehouse, Coin, Money, Other, Key, Customize,
           Performance, Body, Wheels, Rim, Color, Vinils, Task, Daily, Weekly, Achievements, Calender, Spin, Inventory,
           All, ICars, Rims, Container, Tuning, Items, PlayGame)
