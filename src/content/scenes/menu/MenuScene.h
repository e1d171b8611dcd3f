// The classic menu's scene: the showroom with the player's car, and every screen over it.
#pragma once

namespace content {

void RegisterMenuScene();

}  // namespace content
