#include "content/Content.h"

#include "content/vehicles/Catalogue.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace content {

void RegisterContent() {
    engine::Texture::RegisterFamilies();
    RegisterVehicleModels();
    engine::ui::RegisterIconSprites();
}

}  // namespace content
