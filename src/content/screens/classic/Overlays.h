// What lies over the classic scenes' own screens.
#pragma once

#include "content/screens/classic/Widgets.h"

class ProgressNotice;
class SceneLoaderManager;

namespace content {

// The dialog, the car-loading overlay and the loading screen, on a canvas of their own above all others.
void BuildOverlays(engine::Object& root);
// The widest a toast grows, and how much of that its message leaves to the icon and the ends.
inline constexpr float ToastWidth = 520, ToastMessageInset = 72;
// One toast, to be put in a column of them.
void BuildToast(engine::Object& root);
// The toasts, top centre in the safe area, and the manager of blinking prompts. Gives the column of toasts.
kit::RectNode BuildToasts(engine::Object& safeArea);
// A notice of progress that cannot be saved, with a column of toasts of its own, top centre on a canvas of the given
// order. Give it what it watches.
ProgressNotice& AddProgressNotice(engine::Object& root, std::string name, int order);
// The main game's, which lasts across its scenes and watches the preferences.
void BuildProgressNotice(engine::Object& root);
// The loader scene's screen, wired to its manager.
void BuildLoaderScreen(engine::Object& root, SceneLoaderManager& loader);
// The name of the game, 720 by 120.
kit::RectNode Wordmark(engine::Object& parent);
// The consent form and the test advertisement.
void RegisterAdScreens();

}  // namespace content
