// A walled square of asphalt at golden hour, with painted circles to drift round.
#pragma once

#include "engine/core/Object.h"

namespace content {

// Gives the place where a car starts.
engine::Object& BuildDriftLot(engine::Object& root);

}  // namespace content
