// Lets data assets name shared materials by their keys.
#pragma once

#include "engine/render/Material.h"
#include "engine/storage/Record.h"

namespace engine {

DECLARE_CODEC(MaterialPtr);

}  // namespace engine
