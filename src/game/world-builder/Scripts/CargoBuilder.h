// The scene's catalogue of cargo, which it loads by name into the slots that ask for it.
#pragma once

#include "engine/core/Future.h"
#include "engine/core/Template.h"
#include "game/universal/BuildResults.h"
#include "game/universal/SceneSingleton.h"
#include "game/universal/SerializableDictionary.h"

namespace engine {
class Rigidbody;
}

namespace Dorvu {

class CargoBuilder : public SceneSingleton<CargoBuilder>, public BuildResults {
public:
    SerializableDictionary<std::string, engine::Template> buildedAssets;  // each with a CargoInfo on its root

    // For authoring only.
    std::string importPath = "Packages/com.dorvu.world_builder/Included Cargoes";
    std::string exportPath = "Assets/Miscellaneous/Prefabs/Cargoes";

    // Gives nothing for an unknown name, or when the parent has gone meanwhile. Cargo on `traffic` keeps only its
    // low-detail model.
    engine::Future<engine::Ref<engine::Object>> AddStaticCargo(const std::string& name,
                                                               engine::Ref<engine::Object> parent, bool traffic,
                                                               bool enableCollider,
                                                               engine::Ref<engine::Rigidbody> trailerBody);

    void OnCreate() override;

private:
    engine::Ref<engine::Object> cargoSpawnerContainer;
};

}  // namespace Dorvu
