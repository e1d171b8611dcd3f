// Everything that the game can load by key, index or name.
#pragma once

namespace content {

// Only registers: nothing is built until it is asked for.
void RegisterContent();

}  // namespace content
