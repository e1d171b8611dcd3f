/*
 * Works out the ambient light at a place as nine coefficients, which Evaluate turns into light for
 * one direction. AmbientAt blends the probes, or falls back on the atmosphere's two ambient
 * colours when there are none.
 */
#include "engine/render/Environment.h"

#include "engine/render/LinearLight.h"

namespace engine {

Vec3 LightProbe::Evaluate(Vec3 normal) const {
    const auto [x, y, z] = normal;
    // The constant factors of the basis are left out, so the coefficients must already hold them,
    // in this same order.
    const std::array<float, 9> basis{1, y, z, x, x * y, y * z, 3 * z * z - 1, x * z, x * x - y * y};
    Vec3 light;
    for (std::size_t i = 0; i < basis.size(); i++) light += coefficients[i] * basis[i];
    return light;
}

Atmosphere Atmosphere::Indoors() {
    return {.zenith = Color::Hex(0x55585F),
            .horizon = Color::Hex(0x3C4049),
            .sunGlow = Color::Hex(0x4A4644),
            .ground = Color::Hex(0x26272B),
            .cloudCover = 0,
            .stripLights = true,
            .ambientSky = Color::Hex(0xB4B9C6),
            .ambientGround = Color::Hex(0x66625F),
            .shadowDistance = 30};
}

LightProbe Atmosphere::SkyProbe(Vec3 position) const {
    const Vec3 above = LinearLight(ambientSky) * ambientIntensity;
    const Vec3 below = LinearLight(ambientGround) * ambientIntensity;
    // Only the constant and the y term are set. With 0.8 above and 0.2 below they are 0.5 and 0.3,
    // which gives 0.8 facing up, 0.2 facing down and 0.5 sideways.
    return {position, {(above + below) * 0.5f, (above - below) * 0.5f}};
}

LightProbe Environment::AmbientAt(Vec3 position) const {
    if (probes.empty()) return atmosphere.SkyProbe(position);
    LightProbe blended{position};
    float total = 0;
    for (const LightProbe& probe : probes) {
        // Falls from 1 at the probe to 0.25 at distance 1 and 0.01 at distance 3. The added 1
        // keeps it finite at the probe itself.
        const float weight = 1 / Square(DistanceSquared(probe.position, position) + 1);
        for (std::size_t i = 0; i < probe.coefficients.size(); i++) {
            blended.coefficients[i] += probe.coefficients[i] * weight;
        }
        total += weight;
    }
    for (Vec3& coefficient : blended.coefficients) coefficient /= total;
    return blended;
}

}  // namespace engine
