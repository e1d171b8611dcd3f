// Turns a picked colour into an amount of light, by the same square as the shaders use.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

constexpr Vec3 LinearLight(Color color) {
    return {Square(color.r), Square(color.g), Square(color.b)};
}

}  // namespace engine
