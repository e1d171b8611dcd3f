// Tells the player, in the game's toast, that the garage's progress is not being saved.
#pragma once

#include "engine/core/Object.h"

namespace content {

// A notice that watches the save, with its toast lane on a canvas of its own above the garage's screens, under the
// given object. It lives as long as the services, in whichever scene they are.
void AddSaveNotice(engine::Object& services);

}  // namespace content
