// What lies behind the title: a car sliding round the drift track for ever, filmed from just ahead.
#pragma once

#include "engine/storage/Scenes.h"

namespace content {

void AddTitlePicture(engine::Scene& scene);

}  // namespace content
