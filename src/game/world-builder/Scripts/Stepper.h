// Chaser lights that enable and disable renderers.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/world-builder/Scripts/Chaser.h"

namespace Dorvu {

class Stepper : public Chaser<engine::MeshRenderer> {
    void Show(engine::MeshRenderer& part, bool on) override { part.SetEnabled(on); }
};

}  // namespace Dorvu
