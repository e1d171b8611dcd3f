// What a classic car knows of itself: its catalogue entry, and how the menu's camera should look at it.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/cameras/CameraPose.h"
#include "game/vehicle/records/AllCarData.h"

class CarDatas : public engine::Component {
public:
    AllCarData::CarData data;
    CameraPose* cameraPose = nullptr;
    float FrontZ = 0, RearZ = 0;  // m along the car, of its axles

    // The poses of the fenders and wheels are moved to this car's axles.
    CameraPose::CameraPosition GetcameraPosition(int index) const;
};
