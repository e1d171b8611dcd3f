// Everything that one picture of the scene is made from.
#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"

namespace engine {

class Renderer;

struct SceneView {
    static constexpr int MaxPointLights = 4;

    struct Sun {
        Quat rotation = Quat::Euler(Light::GoldenHourEuler);
        Vec3 light{};  // linear
        LightShadows shadows = LightShadows::None;
        float shadowStrength = 1;

        static Sun Of(const Light& light, Quat rotation);
    };

    struct PointLight {
        Vec3 position;
        float range;
        Vec3 light;  // linear
    };

    // Also sets every level-of-detail group for this camera.
    static SceneView Of(const Camera& camera, float aspect);

    Viewpoint viewpoint{};
    Background background = Background::Sky;
    Color backgroundColor{};
    Atmosphere atmosphere{};
    LightProbe ambient{};
    Sun sun{};
    std::vector<PointLight> pointLights{};
    std::vector<Renderer*> renderers{};
    // When set, one shadow map covers just this in place of the cascades.
    std::optional<Bounds> shadowFocus{};
};

}  // namespace engine
