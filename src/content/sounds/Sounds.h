// Every sound of the game. kit::Sound finds the effects by the names in Effects.cpp.
#pragma once

#include <string>
#include <vector>

namespace content {

// The clips' keys.
std::vector<std::string> MusicPlaylist();

// Also these templates: "sound/engine/<car id or truck>", "sound/crackle", "sound/turbo" and "sound/supercharger".
void RegisterSounds();

void RegisterEffects();
void RegisterMusic();

}  // namespace content
