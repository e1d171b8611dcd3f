// Brings a classic car's components up in order. A car that was placed in its scene sets itself up, parked.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/loading/CarLoadType.h"
#include "game/vehicle/records/AllCarData.h"

class CarSpawnHelper : public engine::Component {
public:
    bool isInit = false;
    AllCarData::CarData carData;  // for a placed car

    void Init(CarLoadType carLoadType, const AllCarData::CarData& entry);

    void OnStart() override;
};
