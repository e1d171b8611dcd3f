// What can be changed on a classic car. CarCustomize names both by an alias.
#pragma once

#include "engine/core/Enum.h"

// clang-format off
enum class CustomizePartType {
    FULL_BODY, FRONT_BUMPER, REAR_BUMPER, FRONT_FENDER, REAR_FENDER, HOOD, SKIRT, SPOILER, VINILS, WHEEL, RIM
};
ENUM_NAMES(CustomizePartType,
           FULL_BODY, FRONT_BUMPER, REAR_BUMPER, FRONT_FENDER, REAR_FENDER, HOOD, SKIRT, SPOILER, VINILS, WHEEL, RIM)
// clang-format on

enum class CustomizeColorType { BODY, RIM, GLASS, CALLIPER, WHEEL, BODY2, MATINDEX, TEXTUREINDEX };
ENUM_NAMES(CustomizeColorType, BODY, RIM, GLASS, CALLIPER, WHEEL, BODY2, MATINDEX, TEXTUREINDEX)
