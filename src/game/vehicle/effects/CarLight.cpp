/*
 * Each late frame this reads the vehicle controller's light states, moves six stored intensities
 * toward their on or off levels and writes them to the light material. OnStart comes first, as it
 * fetches the controller and sets the on levels.
 */
#include "game/vehicle/effects/CarLight.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using namespace vehicle_physics;

namespace {

constexpr float LitIntensity = 5;

}  // namespace

void CarLight::OnStart() {
    // Replaces whatever on levels were set before; the off levels keep theirs.
    LowBeamIntensityFrag = HighBeamIntensityFrag = BrakeIntensityFrag = ReverseIntensityFrag = LitIntensity;
    RightIndicatorIntensityFrag = LeftIndicatorIntensityFrag = LitIntensity;
    vc = Get<VehicleController>();
}

void CarLight::OnLateUpdate() {
    if (!vc->IsEnabled()) return;
    const auto ease = [this](std::string_view property, float& intensity, float target) {
        // Covers a share of the remaining gap: at a lightSpeed of 10 and a 0.02 s frame, 0 goes to
        // 1 and then 1.8 on the way to 5. A lightSpeed of 0 moves nothing.
        intensity = Lerp(intensity, target, lightSpeed * Time::Delta());
        lightMat->SetFloat(property, intensity);
    };
    // An indicator holds its level while it is dark.
    const auto blink = [&](std::string_view property, float& intensity, Lights::Blinker blinker, float on, float off) {
        // Taking the present level as its own target leaves it unchanged, so a lamp falls to its
        // off level only once the blinker is switched off.
        ease(property, intensity, !blinker.on ? off : blinker.lit ? on : intensity);
    };
    const Lights& lights = vc->lights;
    ease("BrakeIntensity", BrakeIntensity, lights.brake ? BrakeIntensityFrag : minBrakeIntensityFrag);
    ease("HighBeamIntensity", HighBeamIntensity, lights.highBeam ? HighBeamIntensityFrag : minHighBeamIntensityFrag);
    ease("LowBeamIntensity", LowBeamIntensity, lights.lowBeam ? LowBeamIntensityFrag : minLowBeamIntensityFrag);
    ease("ReverseIntensity", ReverseIntensity, lights.reverse ? ReverseIntensityFrag : minReverseIntensityFrag);
    blink("RightIndicatorIntensity", RightIndicatorIntensity, lights.rightBlinker, RightIndicatorIntensityFrag,
          minRightIndicatorIntensityFrag);
    blink("LeftIndicatorIntensity", LeftIndicatorIntensity, lights.leftBlinker, LeftIndicatorIntensityFrag,
          minLeftIndicatorIntensityFrag);
}
