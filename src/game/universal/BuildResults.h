// What a catalogue keeps of the step that prepared its templates. The running game reads none of it.
#pragma once

#include <memory>
#include <vector>

namespace engine {
class Material;
class Mesh;
class Texture;
enum class Shader;
}  // namespace engine

namespace Dorvu {

// The surface values of a collider.
struct PhysicMaterial {
    float friction = 0.6f;
    float bounciness = 0;
};

struct BuildResults {
    std::vector<std::shared_ptr<engine::Material>> buildedMaterials;
    std::vector<std::shared_ptr<engine::Texture>> buildedTextures;
    std::vector<engine::Shader> buildedShaders;
    std::vector<std::shared_ptr<engine::Mesh>> buildedMeshes;
    std::vector<PhysicMaterial> buildedPhysicMaterials;
};

}  // namespace Dorvu
