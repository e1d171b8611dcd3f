// The showroom as the newer garage uses it: the stand with its camera, and the crate in the warehouse corner.
#pragma once

#include "engine/core/Template.h"
#include "engine/storage/Scenes.h"

namespace engine {
class Animator;
}
class GarageOrbitCamera;
class PreviewAdapter;

namespace content {

struct GarageStage {
    PreviewAdapter& preview;
    GarageOrbitCamera& orbit;
    engine::Object &warehouseCamera, &spinCamera;
    engine::Animator& crate;
};

GarageStage AddGarageStage(engine::Scene& scene);

}  // namespace content
