// Lets data assets name textures and sprites by their keys.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/storage/Record.h"

namespace engine {

DECLARE_CODEC(TexturePtr);
DECLARE_CODEC(SpritePtr);

}  // namespace engine
