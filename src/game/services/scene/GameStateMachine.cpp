/*
 * Keeps the first state machine as the shared instance, destroys later ones, and ignores requests
 * for the state it is already in.
 */
#include "game/services/scene/GameStateMachine.h"

#include "engine/core/Log.h"

using namespace engine;

void GameStateMachine::OnCreate() {
    if (Instance) {
        object().Destroy();
    } else {
        Instance = this;
    }
}

void GameStateMachine::RequestState(GameState next) {
    if (next == current) return;
    // Stored before the event, so listeners that read Current() see the new state.
    const GameState previous = std::exchange(current, next);
    OnStateChanged.Raise(previous, next);
    Log::Info("[State] {} -> {}", EnumName(previous), EnumName(next));
}
