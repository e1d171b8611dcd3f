// Marks a renderer that takes its reflections from a named anchor. It only carries the settings.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"

namespace engine {
class MeshRenderer;
}

namespace Dorvu {

class Referencer : public engine::Component {
public:
    bool reflection = false;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::string probeAnchorName;

    static inline engine::OrderedMap<std::string, engine::Ref<engine::Transform>> reflectionProbes;

    void Fields(auto& a) { a("reflection", reflection)("probeAnchorName", probeAnchorName); }
};

}  // namespace Dorvu
