// The on-screen driving controls of both generations: steering under the left thumb, pedals under the right.
#pragma once

#include "content/kit/ScreenKit.h"
#include "packages/vehicle_physics/ScreenInputProvider.h"

namespace content {

// They keep to 360 units from the left, 350 from the right and 370 from the bottom.
struct DrivingControls {
    kit::RectNode all;
    // "Left" and "Right", and "Wheel", which starts hidden.
    engine::Ref<engine::Object> arrows, wheel;
    engine::Ref<engine::Object> handbrake, horn;
    engine::Ref<vehicle_physics::ScreenInputProvider> provider;
};

// The providers, the keyboard's among them, go on the safe area itself.
DrivingControls AddDrivingControls(engine::Object& safeArea);

}  // namespace content
