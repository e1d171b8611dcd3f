// Holds the coarse state of the game for one scene and announces its changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Enum.h"

enum class GameState { Boot = 0, MainMenu = 1, Garage = 30, Gameplay = 50, Race = 110 };
ENUM_NAMES(GameState, Boot, MainMenu, Garage, Gameplay, Race)

class GameStateMachine : public engine::Component {
public:
    static inline engine::Ref<GameStateMachine> Instance;

    // With the previous state and the next.
    engine::Event<GameState, GameState> OnStateChanged;

    GameState Current() const { return current; }
    void RequestState(GameState next);

    void OnCreate() override;

private:
    GameState current = GameState::Boot;
};
