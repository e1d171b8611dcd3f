#include "content/Content.h"

#include "engine/render/Texture.h"

namespace content {

void RegisterContent() {
    engine::Texture::RegisterFamilies();
}

}  // namespace content
