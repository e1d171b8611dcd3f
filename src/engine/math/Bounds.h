// Axis-aligned boxes in two and three dimensions, and rays.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

// A declaration is enough here because Transformed takes the matrix by reference; its body is in
// Mat4.cpp.
struct Mat4;

struct Rect {
    Vec2 min{}, max{};

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) * 0.5f; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0..1
    // and 1..2 fail at 1 < 1. Bounds::Overlaps counts such contact.
    constexpr bool Overlaps(const Rect& r) const {
        return min.x < r.max.x && max.x > r.min.x && min.y < r.max.y && max.y > r.min.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Starts empty and grows.
struct Bounds {
    // Inverted infinities lose to any finite point, so the first Include sets both corners to that
    // point without a special case.
    Vec3 min{Infinity, Infinity, Infinity}, max{-Infinity, -Infinity, -Infinity};

    static constexpr Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    // One axis suffices because Include grows all three together. A box around a single point has
    // min equal to max and is not empty.
    constexpr bool IsEmpty() const { return min.x > max.x; }
    constexpr Vec3 Size() const { return IsEmpty() ? Vec3{} : max - min; }
    constexpr Vec3 Extents() const { return Size() * 0.5f; }
    constexpr Vec3 Center() const { return IsEmpty() ? Vec3{} : (min + max) * 0.5f; }
    constexpr void Include(Vec3 p) { *this = {Min(min, p), Max(max, p)}; }
    constexpr void Include(const Bounds& b) { *this = {Min(min, b.min), Max(max, b.max)}; }
    // Does not test for an empty box, which would give -Infinity on each axis; Contains therefore
    // checks IsEmpty first.
    constexpr Vec3 ClosestPoint(Vec3 p) const { return Min(Max(p, min), max); }
    constexpr bool Contains(Vec3 p) const { return !IsEmpty() && ClosestPoint(p) == p; }
    constexpr bool Overlaps(const Bounds& b) const {
        return min.x <= b.max.x && max.x >= b.min.x && min.y <= b.max.y && max.y >= b.min.y && min.z <= b.max.z &&
               max.z >= b.min.z;
    }
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = Vec3::Forward;

    // Distance counts in lengths of direction, so it is a true distance only when direction has
    // unit length.
    constexpr Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
