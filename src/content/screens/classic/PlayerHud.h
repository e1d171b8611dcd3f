// The part of a classic game scene's HUD with which the player drives, works a machine and walks.
#pragma once

#include "content/screens/DrivingControls.h"
#include "game/missions/hud/GameUIManager.h"

namespace content {

struct PlayerHud {
    DrivingControls controls;
    // 72 square, in a row from the top right corner; move them as the rest of the HUD needs.
    kit::ButtonNode camera, reset, exit;
};

// Adds the driving controls, the three buttons, the joysticks and the prompt of the walker, enters them into the
// shell's groups for each mode, and shows those of `startMode`. The safe area must stay active.
PlayerHud AddPlayerHud(engine::Object& safeArea, GameUIManager& shell, GameUIManager::UIMode startMode);

}  // namespace content
