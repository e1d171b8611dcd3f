// Eases the lamps of a car's light material toward what its lights are doing.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

class CarLight : public engine::Component {
public:
    std::shared_ptr<engine::Material> lightMat;
    float lightSpeed = 0;  // 1/s
    engine::Ref<vehicle_physics::VehicleController> vc;

    // Now, when off, and when on.
    float LowBeamIntensity = 0, minLowBeamIntensityFrag = 0, LowBeamIntensityFrag = 1;
    float HighBeamIntensity = 0, minHighBeamIntensityFrag = 0, HighBeamIntensityFrag = 1;
    float BrakeIntensity = 0, minBrakeIntensityFrag = 0, BrakeIntensityFrag = 1;
    float ReverseIntensity = 0, minReverseIntensityFrag = 0, ReverseIntensityFrag = 1;
    float RightIndicatorIntensity = 0, minRightIndicatorIntensityFrag = 0, RightIndicatorIntensityFrag = 1;
    float LeftIndicatorIntensity = 0, minLeftIndicatorIntensityFrag = 0, LeftIndicatorIntensityFrag = 1;

    void OnStart() override;
    void OnLateUpdate() override;
};
