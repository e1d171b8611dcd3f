// What the queries and the character controller share.
#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/World.h"

namespace engine::physics {

inline bool Passes(const Shape& shape, const QueryFilter& filter) {
    return !shape.collider.hiddenFromQueries && &shape.collider != filter.ignoredCollider &&
           !(shape.body && &shape.body->owner == filter.ignoredBody);
}

inline LayerMask TriggerLayers(const QueryFilter& filter) {
    return filter.triggers == Triggers::Hit ? filter.layers : 0;
}

// Visits each shape that the volume overlaps, with the move that would free the volume.
template <class Visit>
void ForOverlaps(const Volume& volume, const QueryFilter& filter, Visit visit) {
    World& world = World::Get();
    world.PrepareForQueries();
    world.index.Search(volume.Bounds(), filter.layers, TriggerLayers(filter), [&](Shape& shape) {
        if (!Passes(shape, filter)) return;
        if (const auto move = Separation(volume, shape.volume)) visit(shape, *move);
    });
}

}  // namespace engine::physics
