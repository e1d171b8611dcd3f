/*
 * Replaces the spawned cargo with a new random set. Spawn sorts the guaranteed cargos into a plan
 * for each sector, and SpawnSector fills the plan up to the sector's rate, shuffles it and places
 * it on shuffled points. The objects and their Cargo components go into two lists side by side,
 * which ClearSpawnedCargos empties together before the next set.
 */
#include "game/missions/cargo/CargoManager.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

using namespace engine;

namespace {

constexpr int FirstIdOfSector2 = 15;

template <class T>
void Shuffle(std::vector<T>& list) {
    // Swaps each place with itself or a later one; Range leaves out its upper end, so the index
    // stays inside the list.
    for (int i = 0; i < Count(list); ++i) std::swap(list[i], list[Random::Range(i, Count(list))]);
}

}  // namespace

void CargoManager::ClearSpawnedCargos() {
    for (const auto& cargo : spawnedCargos) {
        // A cargo may have been destroyed elsewhere since it was spawned.
        if (cargo) cargo->Destroy();
    }
    spawnedCargos.clear();
    spawnedCargoList.clear();
}

// Types are searched through all sectors before any place is tried, so a matching type wins over a
// matching place.
std::optional<CargoManager::FoundPrefab> CargoManager::FindCargoPrefabById(int cargoId) const {
    const std::array lists{&sector1Cargo, &sector2Cargo, &sector3Cargo};
    for (int sector = 0; sector < Count(lists); ++sector) {
        for (const CargoPrefab& prefab : *lists[sector]) {
            if (prefab.source && prefab.Type == cargoId) return FoundPrefab{sector + 1, prefab};
        }
    }
    // The third sector's ids follow on from the second's. With 11 entries in sector 2 it starts at
    // 26, so id 28 is the entry at index 2 of sector 3.
    const std::array firstIds{1, FirstIdOfSector2, FirstIdOfSector2 + Count(sector2Cargo)};
    for (int sector = 0; sector < Count(lists); ++sector) {
        const int place = cargoId - firstIds[sector];
        if (InRange(*lists[sector], place)) return FoundPrefab{sector + 1, (*lists[sector])[place]};
    }
    return std::nullopt;
}

void CargoManager::Spawn(int rate1, int rate2, int rate3, const std::vector<GuaranteedCargo>& customGuaranteed) {
    ClearSpawnedCargos();
    std::array<Prefabs, 3> guaranteed;
    for (const GuaranteedCargo& wanted : customGuaranteed) {
        if (wanted.minCount <= 0) continue;
        if (const auto found = FindCargoPrefabById(wanted.cargoId)) {
            // Sectors count from 1 in the result and from 0 in this array.
            Prefabs& plan = guaranteed[found->sectorIndex - 1];
            plan.insert(plan.end(), wanted.minCount, found->prefab);
        } else {
            Log::Warning("[CargoManager] ID {} için kargo prefab'ı bulunamadı!", wanted.cargoId);
        }
    }
    SpawnSector(sector1, sector1Cargo, rate1, guaranteed[0], "Sector 1");
    SpawnSector(sector2, sector2Cargo, rate2, guaranteed[1], "Sector 2");
    SpawnSector(sector3, sector3Cargo, rate3, guaranteed[2], "Sector 3");
}

void CargoManager::SpawnSector(const Points& points, const Prefabs& cargoList, int spawnRate, Prefabs plan,
                               std::string_view sectorName) {
    const auto refuse = [sectorName](std::string_view why) {
        Log::Warning("[CargoManager] {} için {}", sectorName, why);
    };
    if (points.empty()) return refuse("Spawn Noktaları (Transform) atanmamış veya boş! Kargo oluşturulamıyor.");
    if (cargoList.empty()) {
        return refuse(
            "Kargo Prefab listesi boş! Motra listeleri sıfırlamış olabilir, lütfen Inspector'dan tekrar prefab "
            "ekleyin.");
    }
    // A rate of 0 still lets guaranteed cargos through.
    if (spawnRate <= 0 && plan.empty()) return refuse("Hedef spawn sayısı (spawnRate) 0 veya daha küçük!");
    // Empty templates are left out of the random draw; the plan itself may still hold one found by
    // place, which InstantiateCargoPrefab skips.
    Prefabs usable = cargoList;
    std::erase_if(usable, [](const CargoPrefab& prefab) { return !prefab.source; });
    if (usable.empty()) {
        return refuse(
            fmt::format("atanan Cargo listesinde geçerli (null olmayan) hiçbir kargo bulunamadı! Lütfen Inspector'dan "
                        "{}Cargo listesini kontrol edin.",
                        sectorName));
    }

    while (Count(plan) < spawnRate) plan.push_back(Random::Stream().Pick(usable));
    Points shuffled = points;
    // Mixes the guaranteed cargos, which stand first in the plan, with the drawn ones.
    Shuffle(plan);
    Shuffle(shuffled);
    for (int i = 0; i < Count(plan); ++i) {
        // Each point is used once before any is used again. With 5 points and 7 cargos, the last 2
        // go to points picked at random, which are already taken.
        InstantiateCargoPrefab(plan[i], InRange(shuffled, i) ? shuffled[i] : Random::Stream().Pick(points));
    }
    Log::Info("[CargoManager] {} başarıyla oluşturuldu! {} kargo eklendi.", sectorName, plan.size());
}

void CargoManager::InstantiateCargoPrefab(const CargoPrefab& prefab, const Ref<Transform>& point) {
    if (!prefab.source || !point) return;
    Object& cargo = Instantiate(prefab.source, {point->object(), point->WorldPose()});
    spawnedCargos.emplace_back(cargo);
    spawnedCargoList.push_back(cargo.Get<Cargo>());
}
