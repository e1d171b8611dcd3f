// Puts the player's active car into a game scene. The car's own hub then dresses it.
#pragma once

#include "engine/core/Component.h"
#include "game/services/ServicesFwd.h"

class GameSceneManager : public engine::Component {
public:
    engine::Ref<engine::Transform> spawnPoint;  // the world's origin when unset
    bool zeroVelocityOnSpawn = true;
    bool log = true;

    using ReadyCar = engine::Event<engine::Object&>;
    static inline ReadyCar OnReadyCar;

    void OnCreate() override;
    void OnStart() override { Start(SpawnWhenReady()); }

private:
    bool TakeServices();
    engine::Routine SpawnWhenReady();
    const ItemTrait* FindActiveItem() const;
    void Spawn(const ItemTrait& item);

    ISaveService* _save = nullptr;
    IItemService* _items = nullptr;
    engine::Ref<engine::Object> _carInstance;
};
