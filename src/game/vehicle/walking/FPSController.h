// The player on foot: walks, looks about, and offers whatever can be used in front.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

class BaseInteractable;

class FPSController : public engine::Component {
public:
    float walkSpeed = 5;     // m/s
    float gravity = -9.81f;  // m/s^2
    float lookSensitivity = 100;
    engine::Ref<engine::Transform> cameraTransform;
    float maxLookAngle = 80;        // degrees
    float interactionDistance = 3;  // m
    engine::LayerMask interactionLayer = engine::AllLayers;
    engine::Ref<engine::AudioSource> footstepAudioSource;
    std::shared_ptr<engine::AudioClip> footstepClip;
    float basePitch = 1, pitchMultiplier = 0.3f;
    bool enableHeadBob = true;
    float bobFrequency = 12;     // rad/s at full speed
    float bobAmplitude = 0.05f;  // m
    engine::Ref<engine::CharacterController> controller;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Move();
    void PlayFootsteps() const;
    void Look();
    void Aim();
    void BobHead();
    // Of the walking speed; 0 when standing or falling.
    float Pace() const;

    float verticalVelocity = 0, xRotation = 0, bobTimer = 0;
    engine::Vec3 cameraInitialLocalPos;
    engine::Ref<BaseInteractable> currentTarget;
};
