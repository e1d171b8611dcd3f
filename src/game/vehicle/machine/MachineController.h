// Reads the two joysticks for a machine's moving parts while the player works it, and plays its hydraulics.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

class MachineRot;

enum class JoystickSource { Joystick1, Joystick2 };
enum class JoystickAxis { Horizontal, Vertical };

class MachineController : public engine::Component {
public:
    // True from the start, so the sticks work before any car is reported ready. Change it through
    // SetControlled: a direct write skips both the reset of the inputs and the event.
    bool isControlled = true;
    // Read only in OnCreate; a later change neither subscribes nor unsubscribes.
    bool autoBindToCarLoader = true;
    float globalSpeedMultiplier = 1;
    float inputDeadzone = 0.02f;
    engine::Ref<engine::Rigidbody> vehicleRigidbody;
    // Used for the sound and for starting the engine. A stage left out still moves, but silently.
    std::vector<engine::Ref<MachineRot>> machineRots;

    const engine::AudioMixerGroup* audioMixerGroup = nullptr;
    std::shared_ptr<engine::AudioClip> hydraulicMoveClip;
    // Copied to the source once, in InitAudio.
    float hydraulicVolume = 0.3f;
    // x is the pitch at rest, y the pitch at full movement rate.
    engine::Vec2 hydraulicPitchMinMax{0.6f, 1.15f};
    // Its pitch and volume must be set anew on every frame, as these are added to them.
    engine::Ref<engine::AudioSource> engineAudioSource;
    float enginePitchAdd = 0.3f, engineVolumeAdd = 0.2f;

    // Raised after the new state is stored and, on release, after the inputs are cleared.
    engine::Event<bool> OnControlStateChanged;
    // Carries the raw sticks, without deadzone, inversion or multiplier, and stays silent while
    // uncontrolled.
    engine::Event<engine::Vec2, engine::Vec2> OnInputsUpdated;

    bool IsControlled() const { return isControlled; }
    void SetControlled(bool controlled);
    void Bind() { SetControlled(true); }
    void Unbind() { SetControlled(false); }
    void HandleCarReady(const engine::Ref<engine::Object>& readyCar);
    void SetGlobalSpeedMultiplier(float value);
    void SetInputDeadzone(float value);
    void SetMixerGroup(const engine::AudioMixerGroup* group);

    float GetAxisInput(JoystickSource source, JoystickAxis axis, bool invert) const;
    // Checks control again, so a stick stored earlier in the frame does not leak out after
    // release.
    engine::Vec2 Joystick1Input() const { return isControlled ? _joystick1Input : engine::Vec2{}; }
    engine::Vec2 Joystick2Input() const { return isControlled ? _joystick2Input : engine::Vec2{}; }
    float Joystick1DeltaX() const { return Joystick1Input().x; }
    float Joystick1DeltaY() const { return Joystick1Input().y; }
    float Joystick2DeltaX() const { return Joystick2Input().x; }
    float Joystick2DeltaY() const { return Joystick2Input().y; }
    void ResetInputs() { _joystick1Input = _joystick2Input = {}; }
    void KeepPhysicsAwake() const;
    void InitAudio();

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    // Null until InitAudio has run.
    engine::Ref<engine::AudioSource> hydraulics;
    engine::Ref<vehicle_physics::VehicleController> vehicle;
    engine::Vec2 _joystick1Input, _joystick2Input;
};
