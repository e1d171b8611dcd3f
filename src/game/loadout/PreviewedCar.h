// The car that the garage's preview shows, or showed last: it is remembered after the garage scene has gone.
#pragma once

#include "game/services/ServicesFwd.h"

struct PreviewedCar {
    static inline const CarTrait* trait = nullptr;
};
