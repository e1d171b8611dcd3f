/*
 * Starts what the stored play mode asks for and keeps the count of pauses. The first update picks
 * the hangar, free driving or a level. A level loads its car and leaves its start in action;
 * OnReadyCar runs that, a short delay raises trigger, and the next update hands the task to
 * TaskManager. The hangar skips this chain: it draws its cargos, spawns them and starts its event
 * directly.
 */
#include "game/missions/GameManger.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/classic/core/audio/MusicPlayer.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/settings/SettingManager.h"
#include "game/missions/career/CareerSetting.h"
#include "game/missions/cargo/CargoEvent.h"
#include "game/missions/cargo/CargoManager.h"
#include "game/missions/tasks/TaskManager.h"
#include "game/vehicle/loading/SceneCarLoader.h"

using namespace engine;

namespace {

constexpr float LevelStartDelay = 0.1f;  // s after the car is ready

// The hangar asks for one cargo type out of each of these, both ends included.
constexpr std::pair<int, int> CargoRanges[Task::MissionCount] = {{1, 13}, {15, 24}, {26, 37}};

void ToggleMusic() {
    if (MusicPlayer::Instance) MusicPlayer::Instance->PausePlay();
}

}  // namespace

void GameManger::OnCreate() {
    const auto playMode = Data::LoadData<CareerSetting::CurrentCareerData>(CareerSetting::CurrentCareerData::Key);
    gameType = playMode.gameType;
    currentLevel = playMode.currentLevel;
    SceneCarLoader::OnReadyCar.Subscribe(this, &GameManger::OnReadyCar);
    Instance = this;
}

void GameManger::OnUpdate() {
    // Not in OnStart, where some of those who wait for the car have yet to begin listening.
    if (!std::exchange(started, true)) StartScene();
    if (std::exchange(trigger, false)) TaskManager::Instance->StartEvent(levelTask, currentLevel);
}

void GameManger::StartScene() {
    if (gameMap == Map::Hangar) return StartHangar();
    if (gameType == GameType::Free) SceneCarLoader::Instance->LoadCurrentCar();
    if (gameType == GameType::Career) StartLevel(careerSetting);
    if (gameType == GameType::Special) StartLevel(specialSetting);
}

void GameManger::StartLevel(const CareerSetting* levels) {
    SceneCarLoader& loader = *SceneCarLoader::Instance;
    // A missing list or level still gives the player the current car, but no action is set, so no
    // task starts.
    if (!levels || !InRange(levels->CareerSettings, currentLevel)) {
        Log::Error("[GameManger] There is no {} level {}.", EnumName(gameType), currentLevel);
        return loader.LoadCurrentCar();
    }
    const CareerSetting::CareerSetup& setup = levels->GetCareerSetup(currentLevel);
    levelTask = setup.levelIndex;
    // Set before the car is asked for, so that it is in place even if the car is ready at once.
    action = [this] { CallAfter(LevelStartDelay, [this] { trigger = true; }); };
    if (!setup.OverrideCar) return loader.LoadCurrentCar();

    auto car = loader.GetCarData(setup.carType);
    car.defaultCustomizeData = setup.defaultCustomizeData;
    car.defaultCarUpgradeData = setup.defaultCarUpgradeData;
    loader.LoadCarWithType(setup.carType, SceneCarLoader::CarLoadType::CUSTOM, car);
}

void GameManger::OnReadyCar() {
    // Emptied before it runs, so a later ready car doesn't start the level again. In free driving
    // and the hangar it is empty and nothing happens.
    if (const Action pending = std::exchange(action, {})) pending();
}

void GameManger::StartHangar() {
    SceneCarLoader::Instance->ReadyCarFake(*object().Find(ForkliftName));

    TaskManager& tasks = *TaskManager::Instance;
    CargoManager& cargo = *CargoManager::Instance;
    const Ref<CargoEvent> event = tasks.tasks.empty() ? nullptr : tasks.tasks[0]->Get<CargoEvent>();
    if (!event || Count(cargo.guaranteedCargos) < Task::MissionCount) {
        return Log::Error("[GameManger] The hangar needs a cargo event and three guaranteed cargos.");
    }
    event->TaskIsLevel = true;
    event->taskID = event->careerIndex = 0;
    for (int slot = 0; slot < Task::MissionCount; ++slot) {
        // Range leaves out its upper end, hence the + 1. Slot 1 draws from 15 to 24; a 15 takes
        // the picture at index 14 and the mission type "Cargo 15".
        const int number = Random::Range(CargoRanges[slot].first, CargoRanges[slot].second + 1);
        cargo.guaranteedCargos[slot].cargoId = number;
        event->Mission(slot).missionImage = event->allCargo.at(number - 1);
        event->Mission(slot).missionType = Cargo::MissionType(number);
    }
    // Spawn reads the ids just drawn, and the event looks for its cargos among the spawned ones,
    // so this stands between the two.
    cargo.Spawn();
    tasks.TaskStartTrigger(*event);
    ToggleMusic();
}

void GameManger::OnDisable() {
    if (gameMap == Map::Hangar) ToggleMusic();
}

void GameManger::OnDestroy() {
    // However deep the pauses are, a count of 1 makes the next unpause the last, so a scene left
    // while paused doesn't leave time stopped and the sound muted.
    pauseCount = 1;
    GamePause(false);
}

// Two pauses bring the count to 2; the first unpause leaves 1 and returns, the second reaches 0
// and restores the scale and the sound.
void GameManger::GamePause(bool active) {
    if (active) {
        // A scale of 0 isn't kept, or the last unpause would set time to 0 again.
        if (pauseCount++ == 0 && Time::Scale() != 0) lastTimeScale = Time::Scale();
    } else if (pauseCount > 0 && --pauseCount > 0) {
        return;
    }
    Time::SetScale(active ? 0 : lastTimeScale);
    if (SettingManager::Instance) SettingManager::Mute(active);
}

void GameManger::PauseIfPresent(bool active) {
    if (Instance) Instance->GamePause(active);
}
