// The forklift. Its origin is on the ground between the axles, and its forks point along z.
#pragma once

#include "content/vehicles/WheelModel.h"

namespace content {

// The two halves of a hydraulic ram. Each should keep its z pointed at the other.
struct HydraulicRam {
    engine::Ref<engine::Object> barrel, rod;
};

struct ForkliftModel {
    static constexpr float StageTravel = 1.3f;           // m, of the inner mast and of the carriage each
    static constexpr float TiltBack = -10, TiltOut = 5;  // degrees

    std::array<WheelModel, 4> wheels;  // FL, FR, RL, RR
    // Each lies below the one before. The mast tilts about its x; the other two slide up their y.
    engine::Ref<engine::Object> mast, innerMast, carriage;
    std::array<engine::Bounds, 2> forks;  // in the carriage's space, 3 to 7 cm above the ground when lowered
    engine::Bounds backrest;              // likewise
    std::array<engine::Ref<engine::Object>, 2> levers;  // lift and tilt; they lean about their x
    std::array<HydraulicRam, 2> rams;
    engine::Ref<engine::Object> steeringWheel;  // a positive turn about its own z steers right
    engine::Vec3 driversEye;
    engine::Bounds collider;  // of the body, without the mast
};

ForkliftModel BuildForkliftModel(engine::Object& root);

}  // namespace content
