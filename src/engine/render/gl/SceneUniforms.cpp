#include "engine/render/gl/SceneUniforms.h"

#include <algorithm>

#include "engine/render/LinearLight.h"

namespace engine::gl {
namespace {

// The sky is a source of light, and brighter than a surface of its colour.
constexpr float SkyBrightness = 1.15f;
constexpr float SunGlowBrightness = 1.7f;

Vec4 FogRange(const SceneView& view) {
    if (view.viewpoint.lens.orthographic) return {};
    const float end = std::min(view.atmosphere.fogEnd, view.viewpoint.lens.farClip);
    const float start = std::min(view.atmosphere.fogStart, end * 0.9f);
    return {1 / (end - start), -start / (end - start)};
}

}  // namespace

SceneUniforms::SceneUniforms(const SceneView& view, const ShadowUniforms& shadows)
    : viewProjection(view.viewpoint.WorldToClip()),
      eye(Extended(view.viewpoint.pose.position, view.atmosphere.exposure)),
      toSun(Extended(view.sun.rotation * Vec3::Back)),
      sunLight(Extended(view.sun.light, view.sun.shadows == LightShadows::None ? 0 : view.sun.shadowStrength)),
      ambientMid(Extended(view.ambient.coefficients[0])),
      ambientX(Extended(view.ambient.coefficients[3])),
      ambientY(Extended(view.ambient.coefficients[1])),
      ambientZ(Extended(view.ambient.coefficients[2])),
      zenith(Extended(LinearLight(view.atmosphere.zenith))),
      horizon(Extended(LinearLight(view.atmosphere.horizon) * SkyBrightness)),
      sunGlow(Extended(LinearLight(view.atmosphere.sunGlow) * SunGlowBrightness)),
      ground(Extended(LinearLight(view.atmosphere.ground), view.atmosphere.stripLights)),
      fogRange(FogRange(view)),
      shadows(shadows) {
    for (std::size_t i = 0; i < view.pointLights.size(); i++) {
        const SceneView::PointLight& light = view.pointLights[i];
        pointPositions.at(i) = Extended(light.position, 1 / Square(light.range));
        pointColors.at(i) = Extended(light.light);
    }
}

}  // namespace engine::gl
