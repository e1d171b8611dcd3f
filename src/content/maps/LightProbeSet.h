// A place's baked ambient light. A map that has a file of this kind under its name uses it in place of the sky's.
#pragma once

#include "engine/render/Environment.h"
#include "engine/storage/Assets.h"

namespace content {

class LightProbeSet : public engine::Asset {
public:
    struct Probe : engine::LightProbe {
        void Fields(engine::Archive& a) { a("position", position)("coefficients", coefficients); }
    };

    std::vector<Probe> probes;

    static std::string PathOf(const std::string& map) { return "probes/" + map; }

    void Fields(engine::Archive& a) override { a("probes", probes); }
};

}  // namespace content
