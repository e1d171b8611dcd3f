// Finds shapes by place. Each layer has a tree of solids and one of triggers, so a search never wades through what
// its mask rules out.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "engine/physics/internal/Convert.h"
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
        const auto touches = [&](const btDbvtVolume& node) { return Touch(node, volume); };
        SearchTrees(solidLayers, triggerLayers, touches, visit);
    }

    // Visits those that a sphere may touch on its way; `length` may shrink meanwhile.
    template <class Visit>
    void SearchAlong(const btVector3& origin, const btVector3& direction, const float& length, float radius,
                     LayerMask solidLayers, LayerMask triggerLayers, Visit visit) const {
        const Aabb box = Aabb::Between(origin, origin + direction * length).Grown(radius);
        const btDbvtVolume volume = btDbvtVolume::FromMM(box.min, box.max);
        const Sweep sweep(origin, direction, radius);
        const auto touches = [&](const btDbvtVolume& node) {
            return Touch(node, volume) && (length < ShortCast || sweep.Crosses(node, length));
        };
        SearchTrees(solidLayers, triggerLayers, touches, visit);
    }

    // The box around a cast this short is as good a test as the cast.
    static constexpr float ShortCast = 3;

    // The library's Intersect, with its answer for every value, NaN included. A search tests node after node, and
    // the six comparisons side by side cost less than a branch at each, which is hard to foretell.
    static bool Touch(const btDbvtVolume& a, const btDbvtVolume& b) {
        using Met = std::int32_t __attribute__((vector_size(16)));
        const Met met = (ToLanes(a.Mins()) <= ToLanes(b.Maxs())) & (ToLanes(b.Mins()) <= ToLanes(a.Maxs()));
        // The fourth lane holds nothing.
        return __builtin_reduce_and(__builtin_shufflevector(met, Met{-1, -1, -1, -1}, 0, 1, 2, 4)) != 0;
    }

private:
    static constexpr int LayerCount = 32;

    // A sphere's cast, laid out to meet the boxes of many nodes.
    struct Sweep {
        Sweep(const btVector3& origin, const btVector3& direction, float radius)
            : origin(ToLanes(origin)), direction(ToLanes(direction)), radius(lanes::Splat(radius)) {
            // Dividing the fourth lane by one keeps it from anything slow.
            this->origin[3] = 0;
            this->direction[3] = 1;
        }
        // Whether the cast meets the node's box grown by the radius, by the slabs of the axes that it moves along:
        // the divisions of all three axes at once, the same ones, term for term, as one axis after another.
        bool Crosses(const btDbvtVolume& node, float length) const {
            const lanes::Lanes low = (ToLanes(node.Mins()) - radius - origin) / direction;
            const lanes::Lanes high = (ToLanes(node.Maxs()) + radius - origin) / direction;
            float enter = 0;
            for (int axis = 0; axis < 3; ++axis) {
                // The box around the whole cast has settled an axis that it does not move along.
                if (direction[axis] == 0) continue;
                enter = std::max(enter, std::min(low[axis], high[axis]));
                length = std::min(length, std::max(low[axis], high[axis]));
            }
            return enter <= length;
        }

        lanes::Lanes origin, direction, radius;
    };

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
