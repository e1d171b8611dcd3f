// Chaser lights that activate and deactivate objects.
#pragma once

#include "game/world-builder/Scripts/Chaser.h"

namespace Dorvu {

class ObjectStepper : public Chaser<engine::Object> {
    void Show(engine::Object& part, bool on) override { part.SetActive(on); }
};

}  // namespace Dorvu
