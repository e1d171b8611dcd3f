// A car's engine sound, and the add-ons that go on children of its object.
#pragma once

#include <array>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "packages/engine_sound/EngineVoice.h"

namespace engine_sound {

// Blends loops made at three engine speeds, on and off the throttle. It sounds while its object is active.
class EngineSound : public engine::Component {
public:
    EngineVoice voice;
    std::shared_ptr<engine::AudioClip> windClip, reverseClip;  // optional
    float volume = 0.9f;
    float pitchMultiplier = 1;
    float maxRpm = 7000;
    // Nothing is played for a listener out of earshot. When unset, that is the active one.
    engine::Ref<engine::AudioListener> audioListener;

    // Set on every frame.
    float currentRpm = 0;
    bool gasPedalPressed = false;
    bool isReversing = false;

    float RevShare() const { return engine::Clamp01(currentRpm / maxRpm); }
    // The throttle, smoothed: 0..1.
    float Load() const { return load; }
    // Sets a source up to come from the car, through the mixer's "Engine" group.
    static engine::AudioSource& Place(engine::AudioSource& source);

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    static constexpr std::array<float, 3> LayerRpms{1200, 2800, 6000};

    float LayerShare(int layer, float rpm) const;
    bool IsInEarshot() const;
    void UpdateWind();

    std::array<engine::Ref<engine::AudioSource>, LayerRpms.size()> pulling, coasting;
    engine::Ref<engine::AudioSource> wind, reverse;
    std::optional<engine::Vec3> lastPosition;
    float load = 0, speed = 0;
};

// Follows the engine above it, and plays through the AudioSource on its own object.
class AddOn : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> loopClip;  // optional
    float volume = 0.3f;

    void OnCreate() override;

protected:
    engine::Ref<EngineSound> engineSound;
    engine::Ref<engine::AudioSource> source;
};

// Pops for a moment after the throttle is closed at high revs.
class MufflerCrackle : public AddOn {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> pops;

    void OnUpdate() override;

private:
    float overrunLeft = 0, untilNextPop = 0;  // s
};

// Whistles as it spools up, and blows off when the throttle is closed.
class Turbocharger : public AddOn {
public:
    std::shared_ptr<engine::AudioClip> blowOff;

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::AudioSource> valve;
    float boost = 0;
    bool wasOnGas = false;
};

// Whines in step with the crankshaft.
class Supercharger : public AddOn {
public:
    void OnUpdate() override;
};

}  // namespace engine_sound
