/*
 * Turns the chosen sprite and colour into a single quad, rebuilt only when one of the two differs
 * from what was last shown.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    materials = {Material::Create(Shader::Particle, "Sprite")};
    shadowCasting = ShadowCasting::Off;
}

const Mesh* SpriteRenderer::CurrentMesh() {
    if (!sprite) return nullptr;
    if (sprite == shownSprite && color == shownColor) return &quad;
    shownSprite = sprite;
    shownColor = color;
    EditBlock().SetTexture("_BaseMap", sprite->texture);

    // `corner` multiplies this by -1 or 1. A size of 200 at 100 pixels per unit gives 1, so the
    // edges lie at -1 and 1.
    const Vec2 half = sprite->Size() * (0.5f / sprite->pixelsPerUnit);
    const auto corner = [&](float x, float y) {
        const Vec2 uv{x < 0 ? sprite->uvMin.x : sprite->uvMax.x, y < 0 ? sprite->uvMin.y : sprite->uvMax.y};
        return Vertex{{half.x * x, half.y * y, 0}, Vec3::Back, uv, Rgba8::From(color)};
    };
    quad.Clear();
    quad.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    return &quad;
}

}  // namespace engine
