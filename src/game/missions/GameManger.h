// Runs a game scene: decides from the stored play mode what is driven there, and owns the scene's counted pause.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Enum.h"

class CareerSetting;

class GameManger : public engine::Component {
public:
    // The names of both are part of stored keys.
    enum class GameType { Free, Career, Special };
    enum class Map { CityOpen, DirftTrack, RacingTrack, Hangar };

    // Created before the managers that ask it for the map.
    static constexpr int ExecutionOrder = -50;
    // The child that the player drives in the hangar.
    static constexpr std::string_view ForkliftName = "Forclift";

    static inline engine::Ref<GameManger> Instance;

    const CareerSetting* careerSetting = nullptr;
    const CareerSetting* specialSetting = nullptr;
    GameType gameType = GameType::Free;  // from the stored play mode
    Map gameMap = Map::CityOpen;

    // Pauses nest: the game runs again after as many unpauses.
    void GamePause(bool active);
    // The same, for callers that can do without a manager.
    static void PauseIfPresent(bool active);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartScene();
    void StartLevel(const CareerSetting* levels);
    void StartHangar();
    void OnReadyCar();

    engine::Action action;  // the level's start, waiting for the car
    int currentLevel = 0, levelTask = 0;
    bool started = false, trigger = false;
    float lastTimeScale = 0.85f;
    int pauseCount = 0;
};

ENUM_NAMES(GameManger::GameType, Free, Career, Special)
ENUM_NAMES(GameManger::Map, CityOpen, DirftTrack, RacingTrack, Hangar)
