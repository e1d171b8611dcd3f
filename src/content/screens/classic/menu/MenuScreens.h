// The screens of the classic menu. Each builder adds its panels to `parent` and gives them to the shell.
#pragma once

#include "engine/core/Object.h"

class CarStatsPanel;
class CaseOpenManager;
class MenuUIManager;
class NotificationItem;
class PanelOpen;

namespace content {

// The badges of the home screen's buttons, for the screens behind them to report to.
struct HomeBadges {
    engine::Ref<NotificationItem> store, inventory, missions;
};

HomeBadges BuildHomeScreen(engine::Object& parent, MenuUIManager& menu);
PanelOpen& BuildTopBar(engine::Object& parent, MenuUIManager& menu);
// The modes, the maps and the two lists of levels.
void BuildPlayScreens(engine::Object& parent, MenuUIManager& menu);
void BuildInventoryScreen(engine::Object& parent, MenuUIManager& menu, NotificationItem& badge);
void BuildStoreScreen(engine::Object& parent, MenuUIManager& menu, NotificationItem& badge);
void BuildCustomizeScreen(engine::Object& parent, MenuUIManager& menu);
// The strip of cards, for a manager that already has its case.
void BuildCaseScreen(engine::Object& parent, CaseOpenManager& manager);
// A hidden panel in the top right corner of `parent`.
CarStatsPanel& BuildCarStats(engine::Object& parent);

}  // namespace content
