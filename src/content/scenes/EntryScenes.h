// The way into the game: the title scene, and the loader through which the classic scenes follow each other.
#pragma once

namespace content {

void RegisterEntryScenes();

}  // namespace content
