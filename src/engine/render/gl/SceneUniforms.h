// What every shader knows of the view. assets/shaders/common.glsl has the same fields and explains them.
#pragma once

#include "engine/render/SceneView.h"

namespace engine::gl {

struct ShadowUniforms {
    Mat4 worldToShadow;
    Vec4 secondCascade, lastCascade;
};

struct SceneUniforms {
    SceneUniforms(const SceneView& view, const ShadowUniforms& shadows);

    Mat4 viewProjection;
    Vec4 eye, toSun, sunLight;
    Vec4 ambientMid, ambientX, ambientY, ambientZ;
    Vec4 zenith, horizon, sunGlow, ground;
    Vec4 fogRange;
    ShadowUniforms shadows;
    std::array<Vec4, SceneView::MaxPointLights> pointPositions{}, pointColors{};
};

constexpr Vec4 Extended(Vec3 vector, float w = 0) {
    return {vector.x, vector.y, vector.z, w};
}

}  // namespace engine::gl
