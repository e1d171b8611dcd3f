// Shows one child at a time, stepping to the last and back again.
#pragma once

#include "engine/core/Component.h"

class Stepper : public engine::Component {
public:
    float interval = 0.2f;  // s
    int objIndex = 0;       // of the child shown next
    bool isreverse = false;

    // One step, which schedules the next.
    void ActivateChildren();

    void OnStart() override { ActivateChildren(); }
};
