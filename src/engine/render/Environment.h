// The Environment is a scene's sky, haze and ambient light. A scene without one gets the defaults: golden hour.
#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/render/ActiveList.h"

namespace engine {

// The diffuse light arriving at one place, in linear RGB, as the factors of
// 1, y, z, x, xy, yz, 3zz - 1, xz and xx - yy for a surface facing (x, y, z).
struct LightProbe {
    Vec3 position{};
    std::array<Vec3, 9> coefficients{};

    Vec3 Evaluate(Vec3 normal) const;
};

struct Atmosphere {
    // A dark hall whose strip lights show in paint and glass.
    static Atmosphere Indoors();

    Color zenith = Color::Hex(0x4A78B8);
    Color horizon = Color::Hex(0xDEC4B0);  // also the haze
    Color sunGlow = Color::Hex(0xFFCE96);  // the horizon below the sun
    Color ground = Color::Hex(0x45403F);   // below the horizon, in reflections
    Color cloud = Color::Hex(0xFFDDC2);
    float cloudCover = 0.47f;  // 0..1
    bool stripLights = false;

    Color ambientSky = Color::Hex(0x96A6CE);
    Color ambientGround = Color::Hex(0x776E6E);
    float ambientIntensity = 1;

    float fogStart = 30;  // m
    float fogEnd = 900;   // m, or the camera's far clip when that is nearer
    float exposure = 0.85f;
    float shadowDistance = 190;  // m

    // The ambient colours as a probe.
    LightProbe SkyProbe(Vec3 position = {}) const;
};

class Environment : public ActiveList<Environment> {
public:
    Atmosphere atmosphere;
    // When there are any, they replace the atmosphere's ambient light, blended by their nearness to the camera.
    std::vector<LightProbe> probes;

    LightProbe AmbientAt(Vec3 position) const;
};

}  // namespace engine
