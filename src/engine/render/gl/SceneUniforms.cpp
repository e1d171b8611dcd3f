/*
 * Works a view out into the block of numbers that the shaders read. Light and sky colours are
 * multiplied by the exposure here, while the fourth components carry unexposed extras.
 */
#include "engine/render/gl/SceneUniforms.h"

#include <algorithm>

#include "engine/render/LinearLight.h"

namespace engine::gl {
namespace {

// The sky is a source of light, and brighter than a surface of its colour.
constexpr float SkyBrightness = 1.15f;
constexpr float SunGlowBrightness = 1.7f;
constexpr float StripLightBrightness = 2.2f;
constexpr float CloudStreakBrightness = 0.4f;
// The sky is brighter on the sun's side, which gives shape to what stands in the shade.
constexpr float SunBounce = 0.085f;

Vec4 FogRange(const SceneView& view) {
    if (view.viewpoint.lens.orthographic) return {};
    // Fog is complete by the far plane at the latest. Capping the start at 0.9 of the end keeps
    // the divisor above zero for any positive end.
    const float end = std::min(view.atmosphere.fogEnd, view.viewpoint.lens.farClip);
    const float start = std::min(view.atmosphere.fogStart, end * 0.9f);
    // Distance * x + y runs from 0 to 1: a start of 100 and an end of 500 give {0.0025, -0.25}, so
    // 100 yields 0 and 500 yields 1.
    return {1 / (end - start), -start / (end - start)};
}

}  // namespace

SceneUniforms::SceneUniforms(const SceneView& view, const ShadowUniforms& shadows)
    : viewProjection(view.viewpoint.WorldToClip()),
      eye(Extended(view.viewpoint.pose.position)),
      toSun(Extended(view.sun.rotation * Vec3::Back)),
      fogRange(FogRange(view)),
      shadows(shadows) {
    const Atmosphere& air = view.atmosphere;
    const auto exposed = [&](Vec3 light, float w = 0) { return Extended(light * air.exposure, w); };
    sunLight = exposed(view.sun.light);
    const Vec3 bounce = view.sun.light * SunBounce;
    ambientMid = exposed(view.ambient.coefficients[0] + bounce * 0.5f);
    // Only the sideways terms follow the sun; the vertical one gets no bounce.
    ambientX = exposed(view.ambient.coefficients[3] + bounce * toSun.x);
    ambientY = exposed(view.ambient.coefficients[1]);
    ambientZ = exposed(view.ambient.coefficients[2] + bounce * toSun.z);
    zenith = exposed(LinearLight(air.zenith));
    horizon = exposed(LinearLight(air.horizon) * SkyBrightness);
    sunGlow = exposed(LinearLight(air.sunGlow) * SunGlowBrightness);
    ground = exposed(LinearLight(air.ground), air.stripLights ? StripLightBrightness : CloudStreakBrightness);
    for (std::size_t i = 0; i < view.pointLights.size(); i++) {
        const SceneView::PointLight& light = view.pointLights[i];
        // Relative to the eye. A range of 5 gives 0.04, which times the squared distance reaches 1
        // at the range. More lights than MaxPointLights make at() throw.
        pointPositions.at(i) = Extended(light.position - eye.XYZ(), 1 / Square(light.range));
        pointColors.at(i) = exposed(light.light);
    }
}

}  // namespace engine::gl
