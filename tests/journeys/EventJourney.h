// What the journeys through the events have in common.
#pragma once

#include <gtest/gtest.h>

#include "Journey.h"
#include "engine/core/Time.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/records/Data.h"
#include "game/missions/career/CareerSetting.h"
#include "game/missions/tasks/TaskManager.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/world-builder/MapSpawn.h"
#include "packages/vehicle_physics/VehicleController.h"
#include "support/Autopilot.h"
#include "support/Harness.h"
#include "support/Touches.h"

namespace test {

inline int Money() {
    return InventoryManager::Instance->GetAmount(item_types::Money);
}

inline Task& CurrentTask() {
    return *TaskManager::Instance->currentTask;
}

inline CareerSetting::CareerData LevelRecord(GameManger::GameType type, int level) {
    return Data::LoadData<CareerSetting::CareerData>(CareerSetting::CareerData::Key(type, level));
}

// The autopilot does not steer round other cars. Call it before the player's car has arrived.
inline void ClearStreets() {
    if (const auto streets = engine::FindInScene<MapSpawn>()) streets->traffic = false;
}

inline void WaitForGo() {
    ASSERT_TRUE(RunUntil([] { return TaskManager::Instance->currentTask && CurrentTask().IsRunning(); }, 10));
}

// Opens a level's scene as its button does, on empty streets.
inline void OpenLevel(GameManger::GameType type, int level, PlaytestOptions options = {}) {
    constexpr int CityScene = 3;
    const bool isCareer = type == GameManger::GameType::Career;
    const auto& levels =
        engine::Assets::Require<CareerSetting>(isCareer ? CareerSetting::CareerPath : CareerSetting::SpecialPath);
    Data::SaveData(CareerSetting::CurrentCareerData{type, level}, CareerSetting::CurrentCareerData::Key);
    options.scene = std::to_string(CityScene + static_cast<int>(levels.GetCareerSetup(level).map));
    StartGame(options);
    // The delivery is the only level that shares the streets.
    const auto streets = engine::FindInScene<MapSpawn>();
    if (streets && streets->traffic) {
        EXPECT_TRUE(!isCareer && level == 1);
        ClearStreets();
    }
}

// Lets the autopilot drive the running event until that holds.
inline bool DriveUntil(const std::function<bool()>& condition, float seconds = 600) {
    Autopilot& pilot = Autopilot::TakeOver(*PlayerVehicle());
    pilot.Follow(FindRoute(PlayerVehicle()->transform().WorldPose()));
    const bool held = RunUntil(condition, seconds);
    pilot.SetEnabled(false);
    return held;
}

inline void DriveToTheEnd() {
    ASSERT_TRUE(DriveUntil([] { return !CurrentTask().IsRunning(); }));
    RunFor(0.5f);
}

// Puts a body there at rest.
inline void Put(engine::Object& object, const engine::Pose& pose) {
    object.transform().SetPose(pose);
    object.Get<engine::Rigidbody>()->SetVelocity({});
    object.Get<engine::Rigidbody>()->SetAngularVelocity({});
    RunFor(0.5f);
}

}  // namespace test
