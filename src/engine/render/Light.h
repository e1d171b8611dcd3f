// A Light is the sun, shining along its object's z axis, or a lamp that shines all around.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/ActiveList.h"

namespace engine {

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

// The brightest directional light is the sun. Of the point lights, the four that matter most to the view shine.
class Light : public ActiveList<Light> {
public:
    // The defaults suit a sun at this angle.
    static constexpr Vec3 GoldenHourEuler{24, 55, 0};

    explicit Light(LightType type = LightType::Directional) : type(type) {}

    LightType type;
    Color color = Color::Hex(0xFFE2BC);
    float intensity = 1.35f;
    float range = 10;                           // m, of a point light
    LightShadows shadows = LightShadows::Soft;  // of the sun
    float shadowStrength = 1;
};

}  // namespace engine
