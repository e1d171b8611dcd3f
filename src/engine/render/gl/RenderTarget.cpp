/*
 * Keeps a framebuffer with its colour texture, and a depth buffer of its own or another's where it
 * has one. Storage is made by the first Begin and again whenever the wanted size changes.
 */
#include "engine/render/gl/RenderTarget.h"

#include <algorithm>

namespace engine::gl {

PixelSize PixelSize::Of(Vec2 size) {
    // Neither side falls below one pixel: {0.3, 200} gives 1 x 200.
    return {std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1)};
}

void RenderTarget::Begin(PixelSize wanted) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (size != wanted) {
        size = wanted;
        Allocate();
    }
    glViewport(0, 0, size.width, size.height);
}

void RenderTarget::Allocate() {
    // Expects Begin to have bound the framebuffer. The upload unit is used so that textures bound
    // for drawing stay in place.
    Bind(UploadUnit);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (!hasDepth) return;
    const GLuint depthName = depthOf ? depthOf->depth : depth;
    glBindRenderbuffer(GL_RENDERBUFFER, depthName);
    // With a shared depth this resizes the other target's buffer and drops its contents.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthName);
}

void RenderTarget::Bind(TextureUnit unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, color);
}

PixelBuffer RenderTarget::Read() const {
    PixelBuffer pixels(size.width, size.height);
    // The framebuffer stays bound, so drawing elsewhere needs another Begin.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
    return pixels;
}

}  // namespace engine::gl
