/*
 * Brings in one car at a time in place of the previous one. Requests for the current car, an id, a
 * type or a step all end in LoadAndSpawnCar, which releases the old car and starts an asynchronous
 * load. OnCarLoaded finishes the job: it sets the car up and announces it through ReadyCarFake.
 * Between the two, carLoading turns new requests away, and requestedCar holds the owned car that
 * was asked for, or nothing for a load by type.
 */
#include "game/vehicle/loading/SceneCarLoader.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/loading/LoadingPanel.h"
#include "game/classic/core/records/Data.h"
#include "game/missions/GameManger.h"
#include "game/vehicle/loading/CarPositionSave.h"
#include "game/vehicle/loading/CarSpawnHelper.h"

using namespace engine;

namespace {

void ShowOverlay(bool shown) {
    if (!LoadingPanel::Instance) return;
    shown ? LoadingPanel::Instance->StarLoading() : LoadingPanel::Instance->EndLoading();
}

void MakeCurrent(const InventoryCarList& car) {
    Data::SetCurrentCarIndex(car.carIndex);
    Data::SetCurrentCarID(car.carID);
}

}  // namespace

void SceneCarLoader::OnStart() {
    InventoryManager::OnInventoryChange.Subscribe(this, &SceneCarLoader::RefreshOwnedCars);
    InventoryManager::OnCurrentCarSold.Subscribe(this, &SceneCarLoader::OnCurrentCarSold);
}

void SceneCarLoader::RefreshOwnedCars() {
    // The last car cannot be sold, so only a damaged inventory has none; without one there is no game.
    if (InventoryManager::Instance->GetCarList().empty() && CatalogueIndexOf(InventoryManager::StarterCarType) >= 0) {
        InventoryManager::Instance->AddItem(std::string(InventoryManager::StarterCarType), 1, false);
    }
    inventoryCarList = InventoryManager::Instance->GetCarList();
    // After a step, the stored id is still that of the previous car until the load succeeds, so
    // during a load the index follows the requested car instead.
    const std::string id = carLoading && requestedCar ? requestedCar->carID : Data::CurrentCarID();
    for (int i = 0; i < Count(inventoryCarList); ++i) {
        if (inventoryCarList[i].carID == id) currentListIndex = i;
    }
    // If the id is not in the list, the old index stays but is kept in range: 4 becomes 2 with
    // three cars. An empty list gives 0.
    currentListIndex = std::max(0, std::min(currentListIndex, Count(inventoryCarList) - 1));
}

void SceneCarLoader::OnCurrentCarSold(const std::string& nextId) {
    // Even when the load is dropped, nothing must be stored under the sold car's id again.
    Data::SetCurrentCarID(nextId);
    LoadCarWithID(nextId, CarLoadType::GARAGE);
}

void SceneCarLoader::LoadCurrentCar() {
    if (carLoading) return;
    RefreshOwnedCars();
    // The stored id may name a car that is not in the list, so the one really chosen is written
    // back.
    MakeCurrent(inventoryCarList.at(currentListIndex));
    LoadListedCar(carLoadType);
}

void SceneCarLoader::LoadCarWithID(const std::string& id, CarLoadType) {
    if (carLoading) return;
    Data::SetCurrentCarID(id);
    Log::Info("{}", id);
    LoadCurrentCar();
}

void SceneCarLoader::LoadCarWithType(const std::string& carType, CarLoadType loadType) {
    LoadCarWithType(carType, loadType, GetCarData(carType));
}

void SceneCarLoader::LoadCarWithType(const std::string& carType, CarLoadType loadType,
                                     const AllCarData::CarData& carData) {
    const int index = CatalogueIndexOf(carType);
    if (carLoading || index < 0) return;
    // With no owned car on record, OnCarLoaded leaves the current car as it is.
    requestedCar.reset();
    LoadAndSpawnCar(carData, index, loadType);
}

void SceneCarLoader::StepCar(int step) {
    if (carLoading || inventoryCarList.empty()) return;
    // Goes round at both ends: with three cars, a step forward from 2 leads to 0 and a step back
    // from 0 leads to 2.
    currentListIndex = Wrap(currentListIndex + step, Count(inventoryCarList));
    LoadListedCar(CarLoadType::GARAGE);
}

int SceneCarLoader::CatalogueIndexOf(std::string_view carType) const {
    for (int i = 0; i < Count(allCarData->cars); ++i) {
        if (allCarData->cars[i].type == carType) return i;
    }
    return -1;
}

// Refreshes the list first, so during the load of an owned car this is the entry of the car being
// loaded.
AllCarData::CarData SceneCarLoader::GetCarData() {
    RefreshOwnedCars();
    return allCarData->cars.at(inventoryCarList.at(currentListIndex).carIndex);
}

AllCarData::CarData SceneCarLoader::GetCarData(std::string_view carType) const {
    const int index = CatalogueIndexOf(carType);
    return index < 0 ? AllCarData::CarData{} : allCarData->cars[index];
}

void SceneCarLoader::LoadListedCar(CarLoadType loadType) {
    requestedCar = inventoryCarList.at(currentListIndex);
    LoadAndSpawnCar(allCarData->cars.at(requestedCar->carIndex), requestedCar->carIndex, loadType);
}

void SceneCarLoader::LoadAndSpawnCar(const AllCarData::CarData& carData, int index, CarLoadType loadType) {
    ShowOverlay(true);
    carIndex = index;
    currentLoadType = loadType;
    currentCarData = carData;
    DestroyCurrentCar();
    carLoading = true;

    const bool isFreeDrive = GameManger::Instance && GameManger::Instance->gameType == GameManger::GameType::Free;
    // Moves the loader itself, whose pose is the spawn pose below. Outside free drive, or with
    // nothing saved for the map, the car appears where the loader stands.
    if (!IsForShow(loadType) && isFreeDrive && CarPositionSave::HasSavedPosition()) {
        CarPositionSave::MoveToSavedPose(transform());
    }
    const InstanceHandle load = Loader::InstantiateAsync(carData.assetReference, {.pose = transform().WorldPose()});
    load.OnCompleted(this, [this, load] { OnCarLoaded(load.Result()); });
}

void SceneCarLoader::OnCarLoaded(const Ref<Object>& car) {
    // Cleared before the result is checked, so a failed load does not block the next request, and
    // a subscriber to OnReadyCar can ask for another car.
    carLoading = false;
    if (!car) {
        Log::Error("Araba yuklenirken hata olustu!");
        return ShowOverlay(false);
    }
    // Waits for a successful load, so a failed step to another car leaves the stored one current.
    if (requestedCar && (currentLoadType == CarLoadType::GARAGE || currentLoadType == CarLoadType::OFFLINE)) {
        MakeCurrent(*requestedCar);
    }
    spawnedCar = car;
    // Has to come before the announcement, so that subscribers meet a car that is already set up.
    car->Get<CarSpawnHelper>()->Init(currentLoadType, currentCarData);
    ReadyCarFake(*car);
}

void SceneCarLoader::ReadyCarFake(Object& readyCar) {
    // Needed for an adopted vehicle, which does not come through OnCarLoaded.
    spawnedCar = readyCar;
    Guarded(this, [&] { OnReadyCar.Raise(readyCar); });
    // A subscriber may have asked for the next car already.
    if (!carLoading) ShowOverlay(false);
}

void SceneCarLoader::DestroyCurrentCar() {
    // The exchange empties spawnedCar before the release starts, so code that runs during the
    // release no longer finds the old car there.
    Loader::ReleaseInstance(std::exchange(spawnedCar, nullptr));
}

void SceneCarLoader::ReStartCar() const {
    if (!spawnedCar) return;
    // An adopted vehicle may lack this component, and then the restart does nothing.
    if (const auto position = spawnedCar->Get<CarPositionSave>()) position->RestartCar();
}
