// A RenderTarget is a picture on the graphics device that can be drawn into and then sampled or read back.
#pragma once

#include "engine/render/PixelBuffer.h"
#include "engine/render/gl/Programs.h"

namespace engine::gl {

struct PixelSize {
    int width = 0;
    int height = 0;

    static PixelSize Of(Vec2 size);

    Vec2 ToVector() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
    PixelSize Scaled(float factor) const { return Of(ToVector() * factor); }
    bool operator==(const PixelSize&) const = default;
};

class RenderTarget {
public:
    enum class Depth { Without, With };

    explicit RenderTarget(Depth depth) : hasDepth(depth == Depth::With) {}
    // Draws with the depth of `depthOf`, so that what one leaves there the other loses.
    explicit RenderTarget(const RenderTarget* depthOf) : depthOf(depthOf), hasDepth(true) {}

    // Makes it what is drawn into. A new size loses the picture.
    void Begin(PixelSize wanted);
    void Bind(TextureUnit unit) const;
    PixelBuffer Read() const;
    PixelSize Size() const { return size; }

private:
    void Allocate();

    GlName framebuffer{GlName::Kind::Framebuffer};
    GlName color{GlName::Kind::Texture};
    GlName depth{GlName::Kind::Renderbuffer};
    const RenderTarget* depthOf = nullptr;
    PixelSize size;
    bool hasDepth;
};

}  // namespace engine::gl
