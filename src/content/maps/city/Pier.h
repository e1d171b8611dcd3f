// The pier off the west beach, with its boats: a chunk of its own that is there only while the player is near the
// shore.
#pragma once

#include "engine/core/Object.h"

namespace content::city {

void AddPier(engine::Object& baseChunk);

}  // namespace content::city
