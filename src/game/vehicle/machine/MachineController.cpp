/*
 * Samples both joysticks once a frame while the machine is controlled, and serves them to the
 * moving parts through GetAxisInput. Control follows the car loader when auto-binding is on. In
 * the late update the stages in machineRots report how fast they move, which starts the vehicle's
 * engine and sets the pitch of the hydraulics. Losing control zeroes the stored sticks.
 */
#include "game/vehicle/machine/MachineController.h"

#include "engine/audio/AudioSource.h"
#include "game/vehicle/joysticks/JoystickUI.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "game/vehicle/machine/MachineRot.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using namespace vehicle_physics;

namespace {

constexpr float LowestMultiplier = 0.01f, WidestDeadzone = 0.5f;
constexpr float HydraulicsNear = 5, HydraulicsFar = 150;  // m

}  // namespace

void MachineController::OnCreate() {
    if (autoBindToCarLoader) SceneCarLoader::OnReadyCar.Subscribe(this, [this](Object& car) { HandleCarReady(car); });
    InitAudio();
}

// Adds a new source on each call, so it is meant to run once, from OnCreate. The loop plays from
// then on; OnLateUpdate only bends its pitch.
void MachineController::InitAudio() {
    hydraulics = object().Add<AudioSource>();
    hydraulics->clip = hydraulicMoveClip;
    hydraulics->loop = true;
    hydraulics->volume = hydraulicVolume;
    hydraulics->group = audioMixerGroup;
    hydraulics->spatialBlend = 1;
    hydraulics->minDistance = HydraulicsNear;
    hydraulics->maxDistance = HydraulicsFar;
    hydraulics->Play();
}

void MachineController::SetControlled(bool controlled) {
    // Keeps listeners from hearing of a change that did not happen.
    if (controlled == isControlled) return;
    isControlled = controlled;
    if (!controlled) ResetInputs();
    OnControlStateChanged.Raise(controlled);
}

void MachineController::HandleCarReady(const Ref<Object>& readyCar) {
    // Any other car becoming ready takes control away from this machine.
    SetControlled(readyCar == &object() || readyCar == &object().Root());
}

void MachineController::SetGlobalSpeedMultiplier(float value) {
    // Zero and negative values end at 0.01, so the multiplier can neither stop a stage nor reverse
    // it.
    globalSpeedMultiplier = std::max(value, LowestMultiplier);
}

void MachineController::SetInputDeadzone(float value) {
    inputDeadzone = Clamp(value, 0.0f, WidestDeadzone);
}

void MachineController::SetMixerGroup(const AudioMixerGroup* group) {
    audioMixerGroup = group;
    if (hydraulics) hydraulics->group = group;
}

float MachineController::GetAxisInput(JoystickSource source, JoystickAxis axis, bool invert) const {
    const Vec2 stick = source == JoystickSource::Joystick1 ? Joystick1Input() : Joystick2Input();
    const float value = axis == JoystickAxis::Horizontal ? stick.x : stick.y;
    // Tested on the raw stick, before the multiplier. What passes is not rescaled: 0.5 inverted,
    // with a multiplier of 0.5, gives -0.25.
    if (std::abs(value) < inputDeadzone) return 0;
    return (invert ? -value : value) * globalSpeedMultiplier;
}

void MachineController::KeepPhysicsAwake() const {
    if (vehicleRigidbody && vehicleRigidbody->IsSleeping()) vehicleRigidbody->WakeUp();
}

void MachineController::OnUpdate() {
    // Tried again on every frame until a vehicle is found, on this object first and then on the
    // rigidbody's.
    if (!vehicle) vehicle = Get<VehicleController>();
    if (!vehicle && vehicleRigidbody) vehicle = vehicleRigidbody->Get<VehicleController>();
    if (!isControlled || (vehicle && !vehicle->IsEnabled())) return ResetInputs();
    const Ref<UI::JoystickUI>& sticks = UI::JoystickUI::Instance;
    _joystick1Input = sticks ? sticks->Joystick1Delta() : Vec2{};
    _joystick2Input = sticks ? sticks->Joystick2Delta() : Vec2{};
    OnInputsUpdated.Raise(_joystick1Input, _joystick2Input);
}

void MachineController::OnLateUpdate() {
    bool moving = false;
    float rate = 0;
    for (const auto& stage : machineRots) {
        if (!stage || !stage->IsMoving()) continue;
        moving = true;
        rate = std::max(rate, stage->CurrentMovementRate());
    }
    // Stages moved by code count too, as control is not asked for here.
    if (moving && vehicleRigidbody && vehicle && !vehicle->engine.IsRunning() && !vehicle->engine.IsStarting()) {
        vehicle->engine.Start();
    }
    // Halfway, at rate 0.5, the default range gives 0.6 + 0.5 * 0.55 = 0.875.
    if (hydraulics && hydraulics->clip) hydraulics->pitch = Lerp(hydraulicPitchMinMax.x, hydraulicPitchMinMax.y, rate);
    if (!engineAudioSource) return;
    engineAudioSource->pitch += enginePitchAdd * rate;
    engineAudioSource->volume += engineVolumeAdd * rate;
}
