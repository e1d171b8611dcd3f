// Pictures of cars, parts and cargo for the shops' tiles. Catalogue.h lists their keys.
#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace content {

// Null for an unknown key.
engine::TexturePtr VehiclePicture(const std::string& key);

}  // namespace content
