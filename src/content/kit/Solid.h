// Puts a mesh into an object tree.
#pragma once

#include "content/kit/Shape.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace kit {

// A new child that shows the mesh.
engine::MeshRenderer& Solid(engine::Object& parent, std::string name, engine::MeshPtr mesh,
                            engine::MaterialPtr material, engine::Vec3 localPosition = {});

// The mesh of that key, modelled on first use and then shared.
engine::MeshPtr CachedMesh(std::string_view key, const std::function<Shape()>& model);

}  // namespace kit
