// What a scene needs for its map to be streamed and driven on by traffic.
#pragma once

#include "engine/core/Template.h"
#include "engine/math/Bounds.h"

namespace content {

// The world builder, the catalogues of cargo and road events, and the map start that loads the chunk. With `traffic`
// also the traffic manager, tuned for a town, and its vehicles.
void AddLivingWorld(engine::Object& scene, engine::Template baseChunk, bool traffic);

// Has a base chunk load the sector, with its origin at `position`, while the player is within `area`. The template's
// name must be one that a file could have.
void AddStreamedSector(engine::Object& chunk, const engine::Template& sector, engine::Vec3 position,
                       const engine::Bounds& area);

// The same for a chunk without roads, which stands where its template puts it. A base chunk can have one.
void AddOutlyingChunk(engine::Object& baseChunk, const engine::Template& chunk, const engine::Bounds& area);

}  // namespace content
