// A function of one number, given by keys and joined by Hermite segments.
#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct Curve {
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
        bool operator==(const Key&) const = default;
    };

    std::vector<Key> keys{};  // in order of time

    static Curve Constant(float value);
    // Straight lines through points {time, value}.
    static Curve Linear(const std::vector<Vec2>& points);
    // A smooth line through points {time, value} that never overshoots them.
    static Curve Smooth(const std::vector<Vec2>& points);
    static Curve EaseInOut(Vec2 from, Vec2 to);

    // Level beyond the first and last key; 0 without keys.
    float Evaluate(float time) const;
    bool operator==(const Curve&) const = default;
};

}  // namespace engine
