// The managers that the classic generation's scenes have in common.
#pragma once

#include "engine/storage/Scenes.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace content {

struct ClassicSceneParts {
    engine::Ref<engine::Light> sun;
    std::vector<engine::Ref<engine::Camera>> cameras;  // those whose range follows the settings
    bool playMusic = true;
};

// Adds the palette, settings and their appliers, post-processing, music, the overlays and last the inventory. Call it
// after building the scene's own screens, which must be listening when the inventory announces itself.
void AddClassicManagers(engine::Scene& scene, const ClassicSceneParts& parts);
// Sound, advertisements, analytics and the notice of progress that cannot be saved, which outlive scenes. Nothing is
// added when they are there already.
void AddLastingManagers(engine::Scene& scene);

}  // namespace content
