// A DrawList gathers the draws of one pass, joins those that differ only in place, and puts them in order.
#pragma once

#include <deque>

#include "engine/render/Renderer.h"

namespace engine {

struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    const ShaderValues* values = nullptr;
    bool pointLights = false;
    bool mirrored = false;
    bool receiveShadows = true;

    const Mat4* meshToWorld = nullptr;
    float distance = 0;
    std::uint64_t owner = 0;  // settles ties, so that equal distances do not flicker
    Bounds bounds{};          // in the world; empty where no pass asks
};

class DrawList {
public:
    // The top three rows of a mesh-to-world matrix.
    using Instance = std::array<Vec4, 3>;

    struct Batch {
        DrawItem item;
        int firstInstance = 0;
        int instanceCount = 0;
        Bounds bounds{};  // of all its items
    };

    void Add(DrawItem item);
    // The slot's material under the renderer's blocks, valid for as long as the list.
    const ShaderValues* ValuesOf(const Renderer& renderer, int slot);
    // Solid things from front to back, so that hidden pixels are never shaded; then decals; then the blended ones from
    // back to front.
    void Finish();

    const std::vector<Batch>& Batches() const { return batches; }
    const std::vector<Instance>& Instances() const { return instances; }

private:
    std::vector<DrawItem> items;
    std::deque<ShaderValues> overridden;
    std::vector<Batch> batches;
    std::vector<Instance> instances;
};

}  // namespace engine
