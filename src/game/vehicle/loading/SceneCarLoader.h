// Puts the player's car into a classic scene, at this object's pose, and announces it.
#pragma once

#include "engine/core/Component.h"
#include "engine/storage/Loader.h"
#include "game/classic/core/inventory/Inventory.h"
#include "game/vehicle/loading/CarLoadType.h"
#include "game/vehicle/records/AllCarData.h"

// It loads nothing by itself, and drops every request that comes while a car is loading.
class SceneCarLoader : public engine::Component {
public:
    using CarLoadType = ::CarLoadType;
    using InventoryCarList = ::InventoryCarList;
    using ReadyCar = engine::Event<engine::Object&>;

    static inline engine::Ref<SceneCarLoader> Instance;
    static inline ReadyCar OnReadyCar;

    AllCarData* allCarData = nullptr;
    CarLoadType carLoadType = CarLoadType::GARAGE;  // the scene's

    CarLoadType currentLoadType = CarLoadType::GARAGE;
    std::vector<InventoryCarList> inventoryCarList;
    int currentListIndex = 0;
    AllCarData::CarData currentCarData;
    int carIndex = 0;  // in the catalogue
    engine::Ref<engine::Object> spawnedCar;
    bool carLoading = false;

    // GARAGE in a scene without a loader.
    static CarLoadType SceneLoadType() { return Instance ? Instance->carLoadType : CarLoadType::GARAGE; }

    void LoadCurrentCar();
    // Loads with the scene's load type, whatever is asked for.
    void LoadCarWithID(const std::string& id, CarLoadType loadType);
    void LoadCarWithType(const std::string& carType, CarLoadType loadType);
    void LoadCarWithType(const std::string& carType, CarLoadType loadType, const AllCarData::CarData& carData);
    void NextCar() { StepCar(1); }
    void PrewCar() { StepCar(-1); }

    AllCarData::CarData GetCarData();
    // Empty for an unknown type.
    AllCarData::CarData GetCarData(std::string_view carType) const;

    // Adopts a vehicle that is in the scene already.
    void ReadyCarFake(engine::Object& readyCar);
    void ReStartCar() const;
    void DestroyCurrentCar();

    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    int CatalogueIndexOf(std::string_view carType) const;
    void RefreshOwnedCars();
    void StepCar(int step);
    void OnCurrentCarSold(const std::string& nextId);
    void LoadListedCar(CarLoadType loadType);
    void LoadAndSpawnCar(const AllCarData::CarData& carData, int index, CarLoadType loadType);
    void OnCarLoaded(const engine::Ref<engine::Object>& car);

    // The owned car that was asked for: the list may change while it loads.
    std::optional<InventoryCarList> requestedCar;
};
