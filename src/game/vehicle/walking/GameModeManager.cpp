/*
 * Hands control back and forth between a vehicle and the walking player. EnterVehicle and
 * ExitVehicle each switch one side off before the other on, through SwitchVehicle and
 * SwitchWalker, and the walking flag records which side is active. TakeCar keeps the current car
 * and its two controllers in step, whether the car comes from the loader's event or from
 * EnterVehicle.
 */
#include "game/vehicle/walking/GameModeManager.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/classic/core/notifications/GameNotificationManager.h"
#include "game/missions/hud/GameUIManager.h"
#include "game/missions/hud/MiniMapObj.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "game/vehicle/machine/MachineController.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

namespace {

// At 1.3 m/s a car does 4.68 km/h and can be left; at 1.5 m/s it does 5.4 and cannot.
constexpr float FastestExitKmh = 5;
constexpr float ToastSeconds = 2;
// The sphere is centred 1.5 m above the exit point and so spans 0.3 to 2.7 m: level ground there
// does not count as an obstacle.
constexpr float RoomRadius = 1.2f, RoomHeight = 1.5f;  // m

void Refuse(const std::string& reason) {
    if (const auto& toasts = GameNotificationManager::Instance) toasts->ShowLocalizedNotification(reason, ToastSeconds);
}

// Inactive marks must be found too, because SwitchWalker deactivates the walker before it looks
// for the mark.
void ShowOnMinimap(const Object& thing, bool shown) {
    if (const auto mark = thing.GetInChildren<MiniMapObj>(Inactive::Include)) mark->SetEnabled(shown);
}

}  // namespace

void GameModeManager::OnCreate() {
    Instance = this;
    SceneCarLoader::OnReadyCar.Subscribe(this, &GameModeManager::TakeCar);
}

// Either controller may come out empty, which SwitchVehicle allows for.
void GameModeManager::TakeCar(Object& car) {
    currentCar = car;
    currentCarVC = car.Get<vehicle_physics::VehicleController>();
    currentCarMC = car.GetInChildren<MachineController>();
}

// Needs a current car; both callers make sure of one first.
void GameModeManager::SwitchVehicle(bool on) const {
    ShowOnMinimap(*currentCar, on);
    if (currentCarVC) currentCarVC->SetEnabled(on);
    if (currentCarMC) currentCarMC->SetControlled(on);
}

void GameModeManager::SwitchWalker(bool on) const {
    if (!fpsControllerObj) return;
    fpsControllerObj->SetActive(on);
    ShowOnMinimap(*fpsControllerObj, on);
}

void GameModeManager::EnterVehicle(Object& car, CarUIType uiType) {
    // Must come before TakeCar overwrites the old car. After walking there is nothing to do, as
    // ExitVehicle has already switched that car off.
    if (currentCar && currentCar != &car && !walking) SwitchVehicle(false);
    walking = false;
    SwitchWalker(false);
    TakeCar(car);
    SwitchVehicle(true);
    CameraManager::Instance->object().SetActive(true);
    CameraManager::Instance->SetTargetCar(car);
    if (const auto& hud = GameUIManager::Instance) {
        hud->SwitchUIMode(uiType == CarUIType::Vehicle ? GameUIManager::UIMode::Vehicle : GameUIManager::UIMode::Car);
        hud->UpdateJoysticksForMachine(currentCarMC);
    }
    SceneCarLoader::Instance->ReadyCarFake(car);
}

bool GameModeManager::IsBlocked(Vec3 exitPoint) const {
    const QueryFilter solids{DefaultQueryLayers, Triggers::Ignore};
    for (const auto& collider : Physics::OverlapSphere(exitPoint + Vec3::Up * RoomHeight, RoomRadius, solids)) {
        // Comparing roots keeps the vehicle's own colliders from blocking its exit.
        if (&collider->object().Root() != &currentCar->Root()) return true;
    }
    return false;
}

void GameModeManager::ExitVehicle() {
    if (!currentCar || walking) return;
    if (currentCarVC && currentCarVC->Speed() * KmhPerMetrePerSecond > FastestExitKmh) {
        return Refuse("You must stop to get out of the vehicle.");
    }
    const Transform& vehicle = currentCar->transform();
    // A vehicle at (10, 0, 0) without rotation gives (7.5, 0, 0) with the default offset.
    const Vec3 exitPoint = vehicle.Position() + vehicle.ToWorldDirection(exitOffset);
    if (IsBlocked(exitPoint)) return Refuse("There is an obstacle where you are going to get off.");

    // State changes only from here on, so a refusal leaves the player driving as before.
    walking = true;
    SwitchVehicle(false);
    CameraManager::Instance->object().SetActive(false);
    // Moved while it is still inactive, so that nothing takes the move for a collision.
    fpsControllerObj->transform().SetPose({exitPoint, Quat::Euler(0, vehicle.Euler().y, 0)});
    // The walker has taken only the vehicle's yaw, so it stands upright even beside a tilted
    // vehicle.
    SwitchWalker(true);
    if (GameUIManager::Instance) GameUIManager::Instance->SwitchUIMode(GameUIManager::UIMode::FPS);
}
