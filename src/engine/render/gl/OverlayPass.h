// Draws the overlay onto the current target.
#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine::gl {

class OverlayPass {
public:
    explicit OverlayPass(Device& device);

    // Leaves out the batches whose texture is not painted yet.
    void Draw(const Overlay& overlay, PixelSize screen);

private:
    void DrawBatch(const Overlay::Batch& batch, Vec2 screen);

    Device& device;
    GlName layout{GlName::Kind::VertexArray};
    GlName vertices{GlName::Kind::Buffer};
    GlName indices{GlName::Kind::Buffer};
};

}  // namespace engine::gl
