// Where a picture is taken from, and what that can see.
#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Mat4.h"

namespace engine {

struct Lens {
    float fieldOfView = 60;  // degrees, vertical
    float nearClip = 0.3f;   // m
    float farClip = 1000;    // m; the haze closes before it
    bool orthographic = false;
    float orthographicSize = 5;  // m, half the height
};

struct Viewpoint {
    Pose pose{};
    Lens lens{};
    float aspect = 1;

    Mat4 WorldToClip() const;
    // Half the width and height of the view: one metre ahead, or anywhere when orthographic.
    Vec2 HalfSize() const;
};

class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
