// Finds shapes by place. Each layer has a tree of solids and one of triggers, so a search never wades through what
// its mask rules out.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <bit>

#include "engine/physics/internal/Shape.h"

namespace engine::physics {

class ShapeIndex {
public:
    void Insert(Shape& shape);
    void Remove(Shape& shape);
    // Returns true when the shape has left its roomy bounds and got new ones.
    bool Update(Shape& shape);
    // Rebuilds the trees that have grown a lot.
    void Balance();

    // Visits the shapes whose roomy bounds touch the box.
    template <class Visit>
    void Search(const Aabb& box, LayerMask solidLayers, LayerMask triggerLayers, Visit visit) const {
        const btDbvtVolume volume = btDbvtVolume::FromMM(box.min, box.max);
        const auto touches = [&](const btDbvtVolume& node) { return Intersect(node, volume); };
        SearchTrees(solidLayers, triggerLayers, touches, visit);
    }

    // Visits those that a sphere may touch on its way; `length` may shrink meanwhile.
    template <class Visit>
    void SearchAlong(const btVector3& origin, const btVector3& direction, const float& length, float radius,
                     LayerMask solidLayers, LayerMask triggerLayers, Visit visit) const {
        const Aabb box = Aabb::Between(origin, origin + direction * length).Grown(radius);
        const btDbvtVolume volume = btDbvtVolume::FromMM(box.min, box.max);
        const auto touches = [&](const btDbvtVolume& node) {
            return Intersect(node, volume) &&
                   (length < ShortCast ||
                    Crosses(Aabb{node.Mins(), node.Maxs()}.Grown(radius), origin, direction, length));
        };
        SearchTrees(solidLayers, triggerLayers, touches, visit);
    }

    // The box around a cast this short is as good a test as the cast.
    static constexpr float ShortCast = 3;

private:
    static constexpr int LayerCount = 32;

    static bool Crosses(const Aabb& box, const btVector3& origin, const btVector3& direction, float length);

    template <class Test, class Visit>
    void SearchTrees(LayerMask solidLayers, LayerMask triggerLayers, const Test& test, Visit& visit) const {
        const std::uint64_t wanted = solidLayers | std::uint64_t{triggerLayers} << LayerCount;
        for (std::uint64_t left = wanted & occupied; left; left &= left - 1) {
            SearchNode(trees[std::countr_zero(left)].m_root, test, visit);
        }
    }

    template <class Test, class Visit>
    static void SearchNode(const btDbvtNode* node, const Test& test, Visit& visit) {
        for (; test(node->volume); node = node->childs[1]) {
            if (node->isleaf()) return visit(*static_cast<Shape*>(node->data));
            // The second child comes in while the first one's branch is searched.
            __builtin_prefetch(node->childs[1]);
            SearchNode(node->childs[0], test, visit);
        }
    }

    std::array<btDbvt, 2 * LayerCount> trees;
    std::array<int, 2 * LayerCount> insertedSinceBalance{};
    std::uint64_t occupied = 0, unbalanced = 0;
};

}  // namespace engine::physics
