/*
 * Walks a character in first person, with footsteps, head bob and a prompt for the interactable in
 * view. OnUpdate moves the body first, then turns the view, then casts the gaze ray, so the prompt
 * matches this frame's view. Pace, taken from the velocity really reached, drives both the
 * footsteps and the bob. The character controller must be set, while the camera, the audio and the
 * prompt UI may be absent.
 */
#include "game/vehicle/walking/FPSController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/vehicle/interaction/BaseInteractable.h"
#include "game/vehicle/interaction/InteractionUI.h"
#include "game/vehicle/joysticks/JoystickUI.h"

using namespace engine;

namespace {

// The small downward speed keeps the character pressed to the ground, where a speed of 0 could let
// the grounded state flicker.
constexpr float GroundingSpeed = -2, SlowestWalk = 0.1f;  // m/s
constexpr float LookPerPixel = 0.15f;
constexpr float HeadReturnRate = 5;  // 1/s

// A phone walks by the on-screen joystick and looks round with the right half of the screen; elsewhere the keys walk
// and the mouse looks round while its button is held.
Vec2 MoveInput() {
    // Clamping the length keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71).
    if (!App::isMobile) return ClampLength(Vec2{Input::Axis("Horizontal"), Input::Axis("Vertical")}, 1);
    return UI::JoystickUI::Instance ? ClampLength(UI::JoystickUI::Instance->GetDelta(1), 1) : Vec2{};
}

Vec2 LookInput() {
    if (!App::isMobile) return Input::IsPointerHeld() ? Vec2{Input::Axis("Mouse X"), Input::Axis("Mouse Y")} : Vec2{};
    for (const Touch& touch : Input::Touches()) {
        if (touch.position.x <= Screen::Size().x / 2) continue;
        // The first touch on the right half decides alone, even when it rests; touches on the left
        // half are skipped.
        return touch.phase == TouchPhase::Moved ? touch.delta * LookPerPixel : Vec2{};
    }
    return {};
}

}  // namespace

void FPSController::OnCreate() {
    // A source that was assigned beforehand keeps its own settings.
    if (footstepAudioSource) return;
    footstepAudioSource = object().Add<AudioSource>();
    footstepAudioSource->spatialBlend = 1;
    footstepAudioSource->loop = true;
}

void FPSController::OnEnable() {
    // Brings the angle into the signed range: 350 becomes -10. Left at 350, the clamp in Look
    // would throw the view to its lower end.
    if (cameraTransform) xRotation = DeltaAngle(0, cameraTransform->LocalEuler().x);
}

void FPSController::OnStart() {
    if (footstepAudioSource && !footstepAudioSource->clip) footstepAudioSource->clip = footstepClip;
    if (cameraTransform) cameraInitialLocalPos = cameraTransform->LocalPosition();
}

void FPSController::OnDisable() {
    if (InteractionUI::Instance) InteractionUI::Instance->Hide();
    // Forgotten so that Aim sees a change after enabling and shows the prompt again.
    currentTarget = nullptr;
}

void FPSController::OnUpdate() {
    Move();
    if (footstepAudioSource && footstepClip) PlayFootsteps();
    if (!cameraTransform) return;
    Look();
    if (InteractionUI::Instance) Aim();
    if (enableHeadBob) BobHead();
}

void FPSController::Move() {
    // Only a falling speed is reset, so an upward one is kept. Otherwise gravity would pile up
    // while standing.
    if (controller->IsGrounded() && verticalVelocity < 0) verticalVelocity = GroundingSpeed;
    verticalVelocity += gravity * Time::Delta();
    const Vec2 input = MoveInput();
    const Vec3 walk = (transform().Right() * input.x + transform().Forward() * input.y) * walkSpeed;
    controller->Move((walk + Vec3::Up * verticalVelocity) * Time::Delta());
}

// 1 is full walking speed. Exactly 0 means standing, barely moving or airborne, which the callers
// test for. Pushing against a wall makes no steps, as input is not considered. walkSpeed must not
// be 0.
float FPSController::Pace() const {
    const float speed = controller->Velocity().XZ().Length();
    return speed > SlowestWalk && controller->IsGrounded() ? speed / walkSpeed : 0;
}

void FPSController::PlayFootsteps() const {
    AudioSource& steps = *footstepAudioSource;
    if (Pace() == 0) return steps.Pause();
    steps.Resume();
    // Resuming does nothing for a source that has never played, so the first step needs Play.
    if (!steps.IsPlaying()) steps.Play();
    steps.pitch = basePitch + pitchMultiplier * Pace();
}

void FPSController::Look() {
    const Vec2 turn = LookInput() * (lookSensitivity * Time::Delta());
    // Pitch stays on the camera and yaw goes to the body, so walking follows the view without
    // tilting.
    xRotation = Clamp(xRotation - turn.y, -maxLookAngle, maxLookAngle);
    cameraTransform->SetLocalEuler({xRotation, 0, 0});
    transform().Rotate({0, turn.x, 0});
}

void FPSController::Aim() {
    const Ray gaze{cameraTransform->Position(), cameraTransform->Forward()};
    const auto hit = Physics::Raycast(gaze, interactionDistance, {interactionLayer});
    // The collider may sit on a child of the interactable.
    const Ref<BaseInteractable> seen = hit ? hit->collider->GetInParents<BaseInteractable>() : nullptr;
    // The UI is touched only when the target changes.
    if (seen == currentTarget) return;
    currentTarget = seen;
    seen ? InteractionUI::Instance->Show(seen) : InteractionUI::Instance->Hide();
}

void FPSController::BobHead() {
    if (Pace() == 0) {
        bobTimer = 0;
        return cameraTransform->SetLocalPosition(
            Lerp(cameraTransform->LocalPosition(), cameraInitialLocalPos, Time::Delta() * HeadReturnRate));
    }
    bobTimer += Pace() * Time::Delta() * bobFrequency;
    // Sideways sway runs at half the rate and half the width of the vertical one, which traces a
    // figure of eight.
    const Vec3 bob{0.5f * std::cos(bobTimer * 0.5f), std::sin(bobTimer), 0};
    cameraTransform->SetLocalPosition(cameraInitialLocalPos + bob * bobAmplitude);
}
