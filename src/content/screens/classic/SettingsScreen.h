// The settings screen of the menu and of the pause menu.
#pragma once

#include "content/screens/classic/Widgets.h"

namespace content {

// A hidden panel named "SettingsPanel". It leaves the top edge free for the owner's Back button, and a tap beside its
// direct children is a tap outside it.
PanelOpen& BuildSettingsScreen(engine::Object& canvas);

}  // namespace content
