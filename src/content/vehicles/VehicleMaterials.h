// The materials that only vehicles use, as they leave the factory. They are shared: clone before changing one.
#pragma once

#include "engine/render/Material.h"

namespace content {

engine::MaterialPtr PaintMaterial(engine::Color color);
engine::MaterialPtr RimMaterial();
engine::MaterialPtr CaliperMaterial();
engine::MaterialPtr TyreMaterial();
engine::MaterialPtr LampMaterial();
engine::MaterialPtr ContactShadowMaterial();

}  // namespace content
