// Draws one view of the scene: its shadows, what is solid, the sky behind that, and what is blended over both.
#pragma once

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShadowPass.h"

namespace engine::gl {

class ScenePass {
public:
    explicit ScenePass(Device& device);

    // `between`, when given, is called now and then while the view is drawn, and may draw elsewhere.
    void Draw(const SceneView& view, RenderTarget& target, PixelSize size, const Action& between = {});
    // For a view that has nothing to do with the one before.
    void ForgetShadows() { shadows.Invalidate(); }
    // Draws a speck with the material, so that its program is built and ready.
    void Prepare(const Material& material, bool pointLights, RenderTarget& scratch);

private:
    void SetUniforms(const SceneView& view);
    // Unless `shaded`, as if in full sun.
    void DrawBatch(const DrawList::Batch& batch, bool shaded);
    void DrawSky(const SceneView& view);

    Device& device;
    ShadowPass shadows;
    GlName uniforms{GlName::Kind::Buffer};
    TexturePtr clouds;
    float shadowStrength = 0;
    bool preparing = false;
};

}  // namespace engine::gl
