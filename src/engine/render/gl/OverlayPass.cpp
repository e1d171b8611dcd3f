/*
 * Draws the interface's batches in pixel coordinates. The constructor records the vertex layout
 * once; Draw then uploads the vertices and indices of the whole overlay and goes through the
 * batches in order, so later ones cover earlier ones. DrawBatch narrows the scissor to the batch's
 * clip rectangle and picks the shader features by what the style holds.
 */
#include "engine/render/gl/OverlayPass.h"

namespace engine::gl {
namespace {

// The row that gives 0 at the mask's origin and all along `other`, and 1 at the end of `axis`.
Vec4 MaskRow(Vec2 origin, Vec2 axis, Vec2 other) {
    // With origin (10, 20), `axis` (100, 0) and `other` (0, 50), the area is 5000 and the row
    // (0.01, 0, -0.1): x = 10 gives 0 and x = 110 gives 1. Axes that span no area give 0
    // everywhere.
    const float area = Cross(axis, other);
    const Vec2 row = area == 0 ? Vec2{} : Vec2{other.y, -other.x} / area;
    return {row.x, row.y, -Dot(row, origin)};
}

}  // namespace

OverlayPass::OverlayPass(Device& device) : device(device) {
    constexpr std::size_t Stride = sizeof(OverlayVertex);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // The vertex array keeps this binding, so Draw can fill the index buffer after binding just
    // `layout`.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    Device::SetAttribute(PositionAttribute, 2, GL_FLOAT, Stride, offsetof(OverlayVertex, position));
    Device::SetAttribute(UvAttribute, 2, GL_FLOAT, Stride, offsetof(OverlayVertex, uv));
    Device::SetAttribute(ColorAttribute, 4, GL_UNSIGNED_BYTE, Stride, offsetof(OverlayVertex, color));
}

void OverlayPass::Draw(const Overlay& overlay, PixelSize screen) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, overlay.Vertices().size() * sizeof(OverlayVertex), overlay.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, overlay.Indices().size() * sizeof(std::uint32_t), overlay.Indices().data(),
                 GL_STREAM_DRAW);
    device.SetState(DrawState::Flat(BlendMode::Alpha));
    glEnable(GL_SCISSOR_TEST);
    for (const Overlay::Batch& batch : overlay.Batches()) {
        // Binding an unpainted texture would paint it here and hold up the frame, so its batch is
        // left out until it is ready.
        if (!batch.style.texture || batch.style.texture->IsPainted()) DrawBatch(batch, screen.ToVector());
    }
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::DrawBatch(const Overlay::Batch& batch, Vec2 screen) {
    const OverlayStyle& style = batch.style;
    const Vec2 low = Max(style.clipMin, {}), high = Min(style.clipMax, screen);
    if (low.x >= high.x || low.y >= high.y) return;
    const int left = RoundToInt(low.x), bottom = RoundToInt(low.y);
    // Edges are rounded before the subtraction, so that neighbouring clips meet: 10.4 to 20.6
    // becomes 10 to 21, a width of 11.
    glScissor(left, bottom, RoundToInt(high.x) - left, RoundToInt(high.y) - bottom);

    const Feature sampling = style.mode == OverlayMode::DistanceField ? DistanceField : Textured;
    const Vec4 values[] = {{2 / screen.x, 2 / screen.y},
                           MaskRow(style.maskOrigin, style.maskRight, style.maskUp),
                           MaskRow(style.maskOrigin, style.maskUp, style.maskRight)};
    device.programs.Use(Program::Overlay,
                        FeatureIf(style.texture != nullptr, sampling) | FeatureIf(style.mask != nullptr, Masked),
                        values);
    if (style.texture) device.Bind(BaseUnit, style.texture.get(), TextureUse::Screen);
    if (style.mask) device.Bind(PatternUnit, style.mask.get(), TextureUse::Screen);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    device.Count(static_cast<int>(batch.indexCount / 3));
    device.stats.overlayDraws++;
}

}  // namespace engine::gl
