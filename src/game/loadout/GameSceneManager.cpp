/*
 * Puts the player's active vehicle into the scene. SpawnWhenReady waits for the save and item
 * services, FindActiveItem resolves the active id to an item with a prefab, and Spawn creates the
 * car and announces it through OnReadyCar. If a step fails, a warning is logged and no car is
 * announced.
 */
#include "game/loadout/GameSceneManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/physics/Rigidbody.h"
#include "game/services/ServiceManager.h"
#include "game/services/item/ItemService.h"
#include "game/services/save/ISaveService.h"

using namespace engine;

namespace {

constexpr int FrameRate = 60;
constexpr int ServiceRetries = 60;

}  // namespace

void GameSceneManager::OnCreate() {
    App::targetFrameRate = FrameRate;
    TakeServices();
}

// Services already found are kept, so repeated calls look up just what is still missing.
bool GameSceneManager::TakeServices() {
    if (!_save) _save = ServiceManager::Find<ISaveService>();
    if (!_items) _items = ServiceManager::Find<IItemService>();
    return _save && _items;
}

Routine GameSceneManager::SpawnWhenReady() {
    for (int retries = 0; !TakeServices(); ++retries) {
        // Checked before waiting: 60 waits and 61 lookups, about a second at the target frame
        // rate.
        if (retries == ServiceRetries) {
            Log::Warning("[GameSceneManager] Save/Item service yok.");
            co_return;
        }
        co_await NextFrame();
    }
    if (const ItemTrait* item = FindActiveItem()) Spawn(*item);
}

// The warnings tell apart a blank id, an unknown item and an item without a prefab. Spawn relies
// on the last check.
const ItemTrait* GameSceneManager::FindActiveItem() const {
    const std::string id = _save->GetActiveVehicle();
    const ItemTrait* item = _items->GetAny(id);
    if (IsBlank(id)) {
        Log::Warning("[GameSceneManager] ActiveVehicle boş.");
    } else if (!item) {
        Log::Warning("[GameSceneManager] Item bulunamadı: {}", id);
    } else if (!item->previewPrefab) {
        Log::Warning("[GameSceneManager] Prefab null! item={} ({})", item->id, item->KindName());
    } else {
        return item;
    }
    return nullptr;
}

void GameSceneManager::Spawn(const ItemTrait& item) {
    // A new spawn replaces the earlier car. Without a spawn point the new one gets a default pose.
    if (_carInstance) _carInstance->Destroy();
    _carInstance = Instantiate(item.previewPrefab, {.pose = spawnPoint ? spawnPoint->WorldPose() : Pose{}});
    if (log) Log::Info("[GameSceneManager] Spawn OK: {}", _save->GetActiveVehicle());

    const Ref<Rigidbody> body = _carInstance->GetInChildren<Rigidbody>();
    if (zeroVelocityOnSpawn && body) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    // Raised last, so listeners receive a car that is already placed and, if so set, at rest.
    OnReadyCar.Raise(*_carInstance);
}
