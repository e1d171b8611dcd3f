/*
 * CachedMesh models a shape only when Resources holds no mesh under its key, so different models
 * need different keys; Solid hangs a mesh on a new child.
 */
#include "content/kit/Solid.h"

#include "engine/storage/Resources.h"

using namespace engine;

namespace kit {

MeshRenderer& Solid(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material, Vec3 localPosition) {
    return parent.AddChild(std::move(name), localPosition).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

MeshPtr CachedMesh(std::string_view key, const std::function<Shape()>& model) {
    return Resources::GetOrMake<Mesh>(key, [&] { return model().ToMesh(); });
}

}  // namespace kit
