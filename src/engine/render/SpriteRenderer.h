// A SpriteRenderer shows a sprite in the scene, centred in its object's xy plane and upright to one who looks along z.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    SpritePtr sprite;
    Color color = Color::White;

    const Mesh* CurrentMesh() override;

private:
    Mesh quad;
    SpritePtr shownSprite;
    Color shownColor;
};

}  // namespace engine
