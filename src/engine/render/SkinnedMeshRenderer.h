// A SkinnedMeshRenderer shows a shared mesh deformed by blend-shape weights of its own.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(MeshPtr mesh, MaterialPtr material);

    MeshPtr mesh;

    // 0..100. An index that the mesh lacks reads 0 and is not written.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    // A new mesh in the present shape, without the object's scale. Null without a mesh.
    MeshPtr BakeMesh() const { return mesh ? mesh->Baked(weights) : nullptr; }

    const Mesh* CurrentMesh() override;

private:
    std::vector<float> weights;
    MeshPtr deformed;
    MeshPtr deformedFrom;
};

}  // namespace engine
