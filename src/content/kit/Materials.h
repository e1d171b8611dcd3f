// The shared materials. Each takes its colour from the vertices, so that one draw covers a many-coloured mesh. Never
// change one: clone it, or use a property block.
#pragma once

#include "engine/render/Material.h"

namespace kit::materials {

// Concrete, wood, cloth, rubber, leaves.
engine::MaterialPtr Matte();
// Plastic and painted steel.
engine::MaterialPtr Satin();
// Gloss paint, and windows that need not be seen through.
engine::MaterialPtr Gloss();
// Bare and polished metal.
engine::MaterialPtr Metal();
// Shines by itself: lit lamps, screens, neon.
engine::MaterialPtr Glow();
// Tinted, and seen through.
engine::MaterialPtr Glass();

}  // namespace kit::materials
