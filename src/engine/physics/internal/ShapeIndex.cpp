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
    shape.tree = shape.layer + (shape.trigger ? LayerCount : 0);
    shape.roomyBounds = shape.bounds;
    btDbvt& tree = trees[shape.tree];
    shape.leaf = tree.insert(btDbvtVolume::FromMM(shape.bounds.min, shape.bounds.max), &shape);

    const std::uint64_t bit = std::uint64_t{1} << shape.tree;
    occupied |= bit;
    if (++insertedSinceBalance[shape.tree] > std::max(FewLeaves, tree.m_leaves / 3)) unbalanced |= bit;
}

void ShapeIndex::Remove(Shape& shape) {
    if (!shape.leaf) return;
    trees[shape.tree].remove(std::exchange(shape.leaf, nullptr));
    if (trees[shape.tree].empty()) occupied &= ~(std::uint64_t{1} << shape.tree);
}

bool ShapeIndex::Update(Shape& shape) {
    if (shape.roomyBounds.Contains(shape.bounds)) return false;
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

bool ShapeIndex::Crosses(const Aabb& box, const btVector3& origin, const btVector3& direction, float length) {
    float enter = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // The box around the whole cast has settled an axis that it does not move along.
        if (direction[axis] == 0) continue;
        const float low = (box.min[axis] - origin[axis]) / direction[axis];
        const float high = (box.max[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        length = std::min(length, std::max(low, high));
    }
    return enter <= length;
}

}  // namespace engine::physics
