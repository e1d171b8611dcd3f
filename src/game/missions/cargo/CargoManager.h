// Fills three sectors of spawn points with cargo drawn at random, some of which is guaranteed to be there.
#pragma once

#include <optional>

#include "engine/core/Template.h"
#include "game/missions/cargo/Cargo.h"

struct GuaranteedCargo {
    int cargoId = 1;
    int minCount = 1;
};

class CargoManager : public engine::Component {
public:
    // A template whose root has a Cargo of this type. It may be empty.
    struct CargoPrefab {
        int Type = 0;
        engine::Template source;
    };
    struct FoundPrefab {
        int sectorIndex = 0;  // from 1
        CargoPrefab prefab;
    };
    using Points = std::vector<engine::Ref<engine::Transform>>;
    using Prefabs = std::vector<CargoPrefab>;

    static inline engine::Ref<CargoManager> Instance;

    Points sector1, sector2, sector3;
    Prefabs sector1Cargo, sector2Cargo, sector3Cargo;
    std::vector<GuaranteedCargo> guaranteedCargos;
    int defaultSector1SpawnRate = 5, defaultSector2SpawnRate = 5, defaultSector3SpawnRate = 5;
    std::vector<engine::Ref<engine::Object>> spawnedCargos;
    std::vector<engine::Ref<Cargo>> spawnedCargoList;

    // Each replaces what the last one made.
    void Spawn() { Spawn(defaultSector1SpawnRate, defaultSector2SpawnRate, defaultSector3SpawnRate); }
    void Spawn(int rate1, int rate2, int rate3) { Spawn(rate1, rate2, rate3, guaranteedCargos); }
    void Spawn(int rate1, int rate2, int rate3, const std::vector<GuaranteedCargo>& customGuaranteed);
    void ClearSpawnedCargos();
    // By type, or else by its place in the lists.
    std::optional<FoundPrefab> FindCargoPrefabById(int cargoId) const;

    void OnCreate() override { Instance = this; }

private:
    void SpawnSector(const Points& points, const Prefabs& cargoList, int spawnRate, Prefabs plan,
                     std::string_view sectorName);
    void InstantiateCargoPrefab(const CargoPrefab& prefab, const engine::Ref<engine::Transform>& point);
};
