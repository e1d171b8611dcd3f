/*
 * Lends out arrows from a pool and takes them back, so that they are reused instead of made anew.
 */
#include "game/missions/world/ArrowManager.h"

#include "engine/core/Log.h"

using namespace engine;

void ArrowManager::OnCreate() {
    // The first manager stays; a later one removes its own object.
    if (Instance) return object().Destroy();
    Instance = this;
    InitializePool();
}

void ArrowManager::InitializePool() {
    if (!arrowPrefab) return Log::Warning("[ArrowManager] Arrow Prefab atanmamış!");
    for (int i = 0; i < initialPoolSize; ++i) CreateNewArrow();
}

void ArrowManager::CreateNewArrow() {
    ReturnArrow(Instantiate(arrowPrefab, object()));
}

Ref<Object> ArrowManager::SpawnArrow(Transform& target, Vec3 worldOffset) {
    if (!arrowPrefab) return nullptr;
    // The pool grows on demand: with 5 made in advance, a sixth arrow in use at once is made here.
    if (pool.empty()) CreateNewArrow();
    const Ref<Object> arrow = pool.front();
    pool.erase(pool.begin());
    arrow->SetParent(target.object());
    arrow->transform().SetPosition(target.Position() + worldOffset);
    arrow->transform().SetLocalScale(Vec3::One);
    arrow->SetActive(true);
    return arrow;
}

// Return an arrow once per spawn, or the pool lists it twice.
void ArrowManager::ReturnArrow(const Ref<Object>& arrow) {
    if (!arrow) return;
    arrow->SetActive(false);
    arrow->SetParent(object());
    pool.push_back(arrow);
}
