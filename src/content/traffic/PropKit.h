// Two steps that every prop takes.
#pragma once

#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"

namespace content {

// A child at a pose in its parent's space.
inline engine::Object& AddAt(engine::Object& parent, std::string name, const engine::Pose& place) {
    engine::Object& child = parent.AddChild(std::move(name), place.position);
    child.transform().SetLocalRotation(place.rotation);
    return child;
}

// A child that shows a mesh, which all parts of that name share. What glows casts no shadow.
inline engine::MeshRenderer& AddPart(engine::Object& prop, const std::string& name, engine::MaterialPtr material,
                                     const std::function<kit::Shape()>& model, engine::Vec3 position = {}) {
    auto& part = kit::Solid(prop, name, kit::CachedMesh("props/" + name, model), material, position);
    if (material == kit::materials::Glow()) part.shadowCasting = engine::ShadowCasting::Off;
    return part;
}

}  // namespace content
