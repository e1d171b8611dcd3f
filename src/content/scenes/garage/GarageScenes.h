// The scenes of the newer generation, which are reached by name.
#pragma once

#include "engine/storage/Scenes.h"

namespace content {

// "BootScene", "GarageScene", "GameScene" and "PaintScene", with the cars that they spawn.
void RegisterGarageScenes();

// Adds the services and the scene loader, unless they run already. Each of these scenes does so, and can therefore be
// the first one that is opened.
void EnsureServices(engine::Scene& scene, const std::string& firstScene);

void BuildBootScene(engine::Scene& scene);
void BuildGarageScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);
// The paint booth: a panel of fixed paints, each put on at once and for nothing.
void BuildPaintScene(engine::Scene& scene);

}  // namespace content
