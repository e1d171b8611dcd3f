#include "content/Content.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace content {

void RegisterContent() {
    engine::Texture::RegisterFamilies();
    engine::ui::RegisterIconSprites();
}

}  // namespace content
