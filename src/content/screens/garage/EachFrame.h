// Keeps a small piece of a screen's look in step with something else, such as an icon with its price.
#pragma once

#include "engine/core/Component.h"

namespace content {

class EachFrame : public engine::Component {
public:
    engine::Action refresh;

    void OnLateUpdate() override { refresh(); }
};

// It runs while the object is active, and may only refer to what lives as long as that.
inline void OnEachFrame(engine::Object& object, engine::Action refresh) {
    object.Add<EachFrame>().refresh = std::move(refresh);
}

}  // namespace content
