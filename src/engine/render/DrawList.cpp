/*
 * Turns single draws into instanced batches. Add collects the items, and Finish sorts them so that
 * equal ones lie side by side, joins these, and then sorts the batches into drawing order. Finish
 * belongs after the last Add, and the matrices that the items point to must live until then.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

// The order here is the order of drawing.
enum class Stage { Solid, Cutout, SolidDecal, BlendedDecal, Blended };

Stage StageOf(const Material& material) {
    if (material.decalLayer > 0) return material.IsBlended() ? Stage::BlendedDecal : Stage::SolidDecal;
    if (material.IsBlended()) return Stage::Blended;
    return material.blend == BlendMode::Cutout ? Stage::Cutout : Stage::Solid;
}

// Pointers are compared, not contents, so a slot with overridden values, which has its own copy,
// joins no other.
auto BatchKey(const DrawItem& item) {
    return std::tuple(item.material, item.mesh, item.subMesh, item.values, item.pointLights, item.mirrored,
                      item.receiveShadows);
}

auto OrderKey(const DrawItem& item) {
    const Stage stage = StageOf(*item.material);
    // Negated, so that an ascending sort puts the farthest first: 9 and 5 become -9 and -5.
    const float distance = item.material->IsBlended() ? -item.distance : item.distance;
    return std::tuple(stage, item.material->decalLayer, distance, item.owner, item.subMesh);
}

}  // namespace

void DrawList::Add(DrawItem item) {
    const auto& axes = item.meshToWorld->columns;
    // A negative determinant means a mirrored mesh, whose triangles wind the other way. Mirroring
    // along two axes cancels out.
    item.mirrored = Dot(Cross(axes[0].XYZ(), axes[1].XYZ()), axes[2].XYZ()) < 0;
    items.push_back(item);
}

const ShaderValues* DrawList::ValuesOf(const Renderer& renderer, int slot) {
    const Material& material = *renderer.materials[slot];
    if (renderer.Block().IsEmpty() && renderer.Block(slot).IsEmpty()) return &material.Values();
    // A deque does not move its elements when it grows at the end, so pointers given out earlier
    // stay valid. The slot's block comes second and wins over the renderer's.
    ShaderValues& values = overridden.emplace_back(material.Values());
    renderer.Block().ApplyTo(values, material.shader);
    renderer.Block(slot).ApplyTo(values, material.shader);
    return &values;
}

void DrawList::Finish() {
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return BatchKey(a) != BatchKey(b) ? BatchKey(a) < BatchKey(b) : a.distance < b.distance;
    });
    for (const DrawItem& item : items) {
        // Ordinary blending needs each item sorted by its own distance. Additive light sums to the
        // same in any order, so it may join.
        const bool joins = !batches.empty() && BatchKey(batches.back().item) == BatchKey(item) &&
                           (item.material->blend == BlendMode::Additive || StageOf(*item.material) != Stage::Blended);
        // Items of kinds A, A, B give batches that start at 0 and 2, with 2 and 1 instances.
        // Sorting the batches later leaves these ranges true.
        if (!joins) batches.push_back({item, static_cast<int>(instances.size())});
        batches.back().instanceCount++;
        batches.back().bounds.Include(item.bounds);
        const Mat4 rows = item.meshToWorld->Transposed();
        instances.push_back({rows.columns[0], rows.columns[1], rows.columns[2]});
    }
    std::sort(batches.begin(), batches.end(),
              [](const Batch& a, const Batch& b) { return OrderKey(a.item) < OrderKey(b.item); });
}

}  // namespace engine
