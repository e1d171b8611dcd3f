#include "material.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 modelX;
layout(location = 5) in vec4 modelY;
layout(location = 6) in vec4 modelZ;

#define VARYING out
#include "varyings.glsl"

// Stepping off a surface keeps it from shadowing itself.
const float ShadowStep = 0.045;

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(modelX, local), dot(modelY, local), dot(modelZ, local));
    // Dividing by the squared scale keeps the normals of a stretched mesh upright.
    vec3 scaled = normal / (modelX.xyz * modelX.xyz + modelY.xyz * modelY.xyz + modelZ.xyz * modelZ.xyz + 1e-12);
    vec3 turned = vec3(dot(modelX.xyz, scaled), dot(modelY.xyz, scaled), dot(modelZ.xyz, scaled));
    vec2 coordinate = uv * baseTiling.xy + baseTiling.zw;
#ifdef LAMP
    // The first coordinate is a LampKind.
    vec4 others = vec4(indicators.xy, beams.x * 0.3 + beams.z, 3.0);
    coordinate.x = dot(vec4(equal(ivec4(uv.x), ivec4(1, 2, 3, 4))), beams) +
                   dot(vec4(equal(ivec4(uv.x), ivec4(5, 6, 7, 8))), others);
#endif
    vec3 n = turned * inversesqrt(dot(turned, turned) + 1e-20);
    offsetAndU = vec4(world - eye.xyz, coordinate.x);
#ifdef UNSHADOWED
    shadowAndV = vec4(0.0, 0.0, 0.0, coordinate.y);
#else
    shadowAndV = vec4((worldToShadow * vec4(world + n * ShadowStep, 1.0)).xyz, coordinate.y);
#endif
    vec3 ambient = ambientMid.rgb + ambientX.rgb * n.x + ambientY.rgb * n.y + ambientZ.rgb * n.z;
    ambientAndSun = vec4(max(ambient, 0.0), dot(n, toSun.xyz));
    worldNormal = n;
#ifdef PAINT
    tint = color;
#else
    tint = color * color1;
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
}
