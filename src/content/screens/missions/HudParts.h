// The pieces of a game scene's HUD. `safe` is the safe area of the part that shows while driving.
#pragma once

#include "content/kit/ScreenKit.h"
#include "game/missions/GameManger.h"

class MiniMapUI;
class ScoreUI;

namespace content {

inline constexpr float MinimapSize = 176;
// The wallets at the top right, with room for what they gain; a running event's rows at the left.
inline constexpr float WalletHeight = 128, EventRowsWidth = 312;

// A dark backing that lets touches through to the scene.
kit::ImageNode HudPlate(engine::Object& parent, std::string name);
// A currency's picture as the menu shows it, by its inventory item type ("MONEY", "KA COIN").
kit::ImageNode CurrencyIcon(engine::Object& parent, std::string_view itemType, float size);
// An amount behind the picture of its currency.
kit::ChipParts CurrencyChip(engine::Object& parent, std::string name, std::string_view itemType);

void BuildDashboard(engine::Object& safe);
void BuildWallet(engine::Object& safe);
ScoreUI& BuildScorePanel(engine::Object& safe);
// The small map goes into `safe`, where it is the button "Map"; the full one and the indicator go on the canvas.
MiniMapUI& BuildMap(engine::Object& canvas, engine::Object& safe, GameManger::Map map);
// The offer, the countdown, the rows of a run and the result.
void BuildEventPanels(engine::Object& parent);

}  // namespace content
