// A rectangle of a texture, as the interface and sprite renderers show it.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Vec4 border = {0, 0, 0, 0});
    // Resources::Get, which also answers for every texture with the whole of it.
    static std::shared_ptr<Sprite> Find(std::string_view key);

    Vec2 Size() const;  // pixels

    std::string name;
    TexturePtr texture;
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    Vec4 border{0, 0, 0, 0};  // pixels that slicing leaves unstretched: left, bottom, right, top
    float pixelsPerUnit = 100;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
