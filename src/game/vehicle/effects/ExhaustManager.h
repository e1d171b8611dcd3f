// Flames and a glow at a car's exhausts, driven by how loud one of its sounds is.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "game/vehicle/VehicleFwd.h"

// An empty marker; ExhaustManager hangs an effect on the object of each one it finds in the car.
class ExhaustPoint : public engine::Component {};

class AudioAmplitude : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    // The window that is averaged, refilled on each reading; at 48 kHz it spans about 5 ms.
    std::array<float, 256> samples{};

    float GetAmplitude01();
};

class ExhaustManager : public engine::Component {
public:
    std::vector<engine::Ref<ExhaustPoint>> exhaustPoints;
    engine::Template exhaustParticle;
    engine::Ref<AudioAmplitude> audioAmplitude;
    // An effect may add several particle systems or none, so indexes here don't match those of
    // exhaustPoints, while exhaustLights gets one for each point.
    std::vector<engine::Ref<engine::ParticleSystem>> exhaustParticles;
    std::vector<engine::Ref<engine::Light>> exhaustLights;
    engine::Color lightColor;

    void GetAudioAmplitude();

    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Object& Car() const;
};
