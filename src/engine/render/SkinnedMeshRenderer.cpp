/*
 * Shows the shared mesh itself until a weight is set, and from then on a baked copy that is
 * rebuilt only when the weights or the mesh change.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
    materials = {std::move(material)};
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(weights) ? weights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!mesh || index < 0 || index >= mesh->BlendShapeCount() || BlendShapeWeight(index) == weight) return;
    weights.resize(mesh->BlendShapeCount());
    weights[index] = weight;
    // Makes the next CurrentMesh bake again, which may free the mesh that it returned before.
    deformedFrom = nullptr;
}

const Mesh* SkinnedMeshRenderer::CurrentMesh() {
    if (!mesh || weights.empty()) return mesh.get();
    if (deformedFrom != mesh) {
        deformed = BakeMesh();
        deformedFrom = mesh;
    }
    return deformed.get();
}

}  // namespace engine
