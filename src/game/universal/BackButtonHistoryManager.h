// Hands the back key to the most recently opened window and to the registered back actions.
#pragma once

#include "engine/ui/UiEvent.h"
#include "game/universal/SceneSingleton.h"

namespace Dorvu {

class BackButtonHistoryManager : public SceneSingleton<BackButtonHistoryManager> {
public:
    engine::ui::UiEvent<> onApplicationBack;          // its run-time listeners are the back actions
    engine::ui::UiEvent<> onApplicationBackAndEmpty;  // raised in its place when no window is left to close

    // Takes effect in the next frame, or with `waitAFrame` at the end of this one: never for the present press.
    void AddToBackButton(engine::Action action, bool keepHistory = false, bool waitAFrame = false);
    void ResetBackButton() { onApplicationBack.RemoveAll(); }

    void OnUpdate() override;
};

}  // namespace Dorvu
