/*
 * Makes sprites from textures, finds them by key and measures them in pixels.
 */
#include "engine/render/Sprite.h"

#include "engine/storage/Resources.h"

namespace engine {

SpritePtr Sprite::Create(TexturePtr texture, Vec4 border) {
    return std::make_shared<Sprite>(Sprite{.name = texture ? texture->name : "", .texture = texture, .border = border});
}

SpritePtr Sprite::Find(std::string_view key) {
    Texture::RegisterFamilies();
    return Resources::Get<Sprite>(key);
}

// A sprite from 0.25 to 0.75 across a texture 512 pixels wide is 256 wide.
Vec2 Sprite::Size() const {
    if (!texture) return {};
    return Scale(uvMax - uvMin, {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
}

}  // namespace engine
