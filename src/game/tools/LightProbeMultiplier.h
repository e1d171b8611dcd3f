// Brightens or dims the open scene's baked light probes.
#pragma once

#include "engine/core/Component.h"

class LightProbeMultiplier : public engine::Component {
public:
    float multiplier = 2;

    // False when the scene has none.
    static bool ApplyMultiplier(float mult);
};
