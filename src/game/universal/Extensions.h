// Copies of vectors with chosen components replaced: Extensions::With(position, {.y = 0}).
#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace Dorvu {

class Extensions {
public:
    // An empty component differs from one set to 0: {.y = 0} turns (1, 2, 3) into (1, 0, 3), as x
    // and z keep their values.
    struct Components {
        std::optional<float> x{}, y{}, z{}, w{};
    };

    // Reads x and y; a z or w that was set has no effect here.
    static engine::Vec2 With(engine::Vec2 v, const Components& c) { return {c.x.value_or(v.x), c.y.value_or(v.y)}; }
    static engine::Vec3 With(engine::Vec3 v, const Components& c) {
        return {c.x.value_or(v.x), c.y.value_or(v.y), c.z.value_or(v.z)};
    }
    static engine::Vec4 With(engine::Vec4 v, const Components& c) {
        return {c.x.value_or(v.x), c.y.value_or(v.y), c.z.value_or(v.z), c.w.value_or(v.w)};
    }
};

}  // namespace Dorvu
