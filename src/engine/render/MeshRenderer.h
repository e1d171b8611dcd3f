// A MeshRenderer shows a shared mesh where its object is.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) { materials = {std::move(material)}; }

    MeshPtr mesh;

    const Mesh* CurrentMesh() override { return mesh.get(); }
    void PrefetchMesh() const override {
        if (mesh) mesh->PrefetchBounds();
    }
};

}  // namespace engine
