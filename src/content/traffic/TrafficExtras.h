// The templates that the catalogue fits to every traffic vehicle.
#pragma once

#include "engine/core/Object.h"

namespace content {

void BuildTrafficSensors(engine::Object& root);
void BuildTrafficAudio(engine::Object& root);
void BuildTrafficStats(engine::Object& root);
void BuildCrashSmoke(engine::Object& root);

}  // namespace content
