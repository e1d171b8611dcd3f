/*
 * At the start this puts a particle effect and a point light on each exhaust point of the car and
 * lists them. Each frame it then reads one loudness from 0 to 1 and sets the emission and the glow
 * from it, once an AudioAmplitude has been found under the car.
 */
#include "game/vehicle/effects/ExhaustManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float AmplitudeGain = 10;
constexpr float FullEmissionRate = 25;  // a second
constexpr float FlameGap = 0.025f;      // m

}  // namespace

float AudioAmplitude::GetAmplitude01() {
    // The call that looks for the source reports silence, and the search repeats until one is
    // found.
    if (!audioSource) {
        audioSource = Get<AudioSource>();
        return 0;
    }
    audioSource->LatestSamples(samples);
    float sum = 0;
    for (const float sample : samples) sum += std::abs(sample);
    // The mean size of the samples, scaled: a mean of 0.05 gives 0.5, and 0.1 or more gives 1.
    return Clamp01(sum / static_cast<float>(samples.size()) * AmplitudeGain);
}

// Searches start at the parent, so they also reach the siblings of this object.
Object& ExhaustManager::Car() const {
    return object().Parent() ? *object().Parent() : object();
}

void ExhaustManager::GetAudioAmplitude() {
    audioAmplitude = Car().GetInChildren<AudioAmplitude>(Inactive::Include);
}

void ExhaustManager::OnStart() {
    exhaustPoints = Car().GetAllInChildren<ExhaustPoint>();
    for (const auto& point : exhaustPoints) {
        Object& effect = Instantiate(exhaustParticle, point->object());
        Transform& nozzle = effect.transform();
        // The half turn must precede the shift, which goes along the forward axis as turned.
        nozzle.Rotate({180, 0, 0});
        nozzle.SetPosition(nozzle.Position() + nozzle.Forward() * FlameGap);

        auto& glow = effect.Add<Light>(LightType::Point);
        glow.color = lightColor;
        glow.range = 1;
        glow.intensity = 0;
        exhaustLights.push_back(glow);
        // Looks at direct children only, so a particle system on the effect's root is not driven.
        for (const auto& child : effect.Children()) {
            if (const auto particles = child->Get<ParticleSystem>()) exhaustParticles.push_back(particles);
        }
    }
}

void ExhaustManager::OnUpdate() {
    if (!audioAmplitude) return GetAudioAmplitude();
    const float amplitude = audioAmplitude->GetAmplitude01();
    for (const auto& particles : exhaustParticles) particles->emissionRate = amplitude * FullEmissionRate;
    for (const auto& glow : exhaustLights) glow->intensity = amplitude;
}
