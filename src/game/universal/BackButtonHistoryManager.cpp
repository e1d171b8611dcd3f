/*
 * Registers back actions with a delay and runs them on Escape. With windows in the history, the
 * last one hears of the press before the registered actions do.
 */
#include "game/universal/BackButtonHistoryManager.h"

#include "engine/input/Input.h"
#include "game/universal/UIWindowManager.h"
#include "game/universal/Utils.h"

using namespace engine;

namespace Dorvu {

void BackButtonHistoryManager::AddToBackButton(Action action, bool keepHistory, bool waitAFrame) {
    const auto add = [this, action = std::move(action), keepHistory] {
        // Clearing comes first, so the new action itself survives.
        if (!keepHistory) ResetBackButton();
        onApplicationBack.Add(this, action);
    };
    Start(Utils::WaitAndDo(add, {.waitEndOfFrame = waitAFrame, .waitSeconds = waitAFrame ? 0.0f : -1.0f}));
}

void BackButtonHistoryManager::OnUpdate() {
    if (!Input::IsKeyDown(Key::Escape)) return;
    const auto& history = UIWindowManager::Instance()->windowEnableHistory;
    if (history.empty()) {
        onApplicationBackAndEmpty.Raise();
        return;
    }
    // The last window may be gone already; the registered actions still run.
    if (const Ref<UIWindow> last = history.back()) last->onBackPressed.Raise();
    onApplicationBack.Raise();
}

}  // namespace Dorvu
