/*
 * Builds curves from points and evaluates them. Linear stores the slope of each segment as
 * tangents, Smooth starts from those slopes and reshapes the inner keys, and Evaluate blends the
 * two keys around a time. Points must come in order of time, as nothing here sorts them.
 */
#include "engine/math/Curve.h"

namespace engine {

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}

Curve Curve::Linear(const std::vector<Vec2>& points) {
    Curve curve;
    for (Vec2 point : points) {
        Key key{point.x, point.y};
        // A key at the same time as the one before gets no slope, which avoids dividing by zero
        // and makes a step.
        if (!curve.keys.empty() && key.time > curve.keys.back().time) {
            Key& before = curve.keys.back();
            before.outTangent = key.inTangent = (key.value - before.value) / (key.time - before.time);
        }
        curve.keys.push_back(key);
    }
    return curve;
}

// The harmonic mean of the slopes on both sides, level at a peak, keeps each segment between its ends.
Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = Linear(points);
    for (std::size_t i = 1; i + 1 < curve.keys.size(); ++i) {
        Key& key = curve.keys[i];
        const float product = key.inTangent * key.outTangent;
        // Slopes 1 and 3 give 2 * 3 / 4 = 1.5; slopes of opposite sign, or a flat one, give 0.
        key.inTangent = key.outTangent = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
    }
    return curve;
}

Curve Curve::EaseInOut(Vec2 from, Vec2 to) {
    return {{{from.x, from.y}, {to.x, to.y}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that NaN also returns here instead of reaching the search below.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The search ends because time is before the last key. It passes keys with equal times, so
    // span is above zero.
    std::size_t next = 1;
    while (keys[next].time <= time) ++next;
    const Key &a = keys[next - 1], &b = keys[next];
    const float span = b.time - a.time, t = (time - a.time) / span;
    return SmoothStep(a.value, b.value, t) + span * t * (1 - t) * (a.outTangent * (1 - t) - b.inTangent * t);
}

}  // namespace engine
