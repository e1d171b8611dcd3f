/*
 * Waits frame by frame until the car loader is idle, then loads either the named car for the
 * garage or the current one.
 */
#include "game/classic/menu/shell/MenuGameManager.h"

#include "game/vehicle/loading/SceneCarLoader.h"

using namespace engine;

void MenuGameManager::RestoreOwnCar(std::optional<std::string> carId) {
    // A wait left over from an earlier call is stopped, so the latest request wins.
    pendingLoad.Stop();
    if (SceneCarLoader::Instance) pendingLoad = Start(LoadWhenIdle(std::move(carId)));
}

Routine MenuGameManager::LoadWhenIdle(std::optional<std::string> carId) {
    while (SceneCarLoader::Instance->carLoading) co_await NextFrame();
    if (carId) {
        SceneCarLoader::Instance->LoadCarWithID(*carId, CarLoadType::GARAGE);
    } else {
        SceneCarLoader::Instance->LoadCurrentCar();
    }
}
