/*
 * Keeps each shape in the tree for its layer and kind, under a box with room to move, so that most
 * small moves leave the tree alone. Insert starts with the tight bounds, and Update grants room
 * once a shape leaves its box. Bit masks tell searches which trees hold anything and Balance which
 * to rebuild.
 */
#include "engine/physics/internal/ShapeIndex.h"

#include <algorithm>

namespace engine::physics {
namespace {

// A moving shape looks for new neighbours only after it has used up this room.
constexpr float LeastRoom = 2.5f;
constexpr float RoomPerSize = 0.04f;
constexpr int FewLeaves = 48;
constexpr int BottomUpLeaves = 4;

}  // namespace

void ShapeIndex::Insert(Shape& shape) {
    // A trigger on layer 3 goes to tree 35. The number is stored, so Remove finds the tree even if
    // the layer has changed since.
    shape.tree = shape.layer + (shape.trigger ? LayerCount : 0);
    shape.roomyBounds = shape.bounds;
    btDbvt& tree = trees[shape.tree];
    shape.leaf = tree.insert(btDbvtVolume::FromMM(shape.bounds.min, shape.bounds.max), &shape);

    const std::uint64_t bit = std::uint64_t{1} << shape.tree;
    occupied |= bit;
    // With 300 leaves, more than 100 insertions mark the tree.
    if (++insertedSinceBalance[shape.tree] > std::max(FewLeaves, tree.m_leaves / 3)) unbalanced |= bit;
}

void ShapeIndex::Remove(Shape& shape) {
    if (!shape.leaf) return;
    trees[shape.tree].remove(std::exchange(shape.leaf, nullptr));
    if (trees[shape.tree].empty()) occupied &= ~(std::uint64_t{1} << shape.tree);
}

bool ShapeIndex::Update(Shape& shape) {
    if (shape.roomyBounds.Contains(shape.bounds)) return false;
    // A diagonal of 10 gives 2.5 + 0.4 = 2.9 of room.
    shape.roomyBounds = shape.bounds.Grown(LeastRoom + RoomPerSize * shape.bounds.min.distance(shape.bounds.max));
    btDbvtVolume volume = btDbvtVolume::FromMM(shape.roomyBounds.min, shape.roomyBounds.max);
    trees[shape.tree].update(shape.leaf, volume);
    return true;
}

void ShapeIndex::Balance() {
    for (; unbalanced; unbalanced &= unbalanced - 1) {
        const int tree = std::countr_zero(unbalanced);
        trees[tree].optimizeTopDown(BottomUpLeaves);
        insertedSinceBalance[tree] = 0;
    }
}

}  // namespace engine::physics
