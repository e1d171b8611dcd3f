// Prepended to every shader. Colours arrive in sRGB and are squared into linear light, which is close enough to the
// real curve and far cheaper.
precision highp float;
precision highp sampler2D;
precision highp sampler2DArrayShadow;

const int MaxPointLights = 4;

// Mirrors SceneUniforms.h.
layout(std140) uniform Scene {
    mat4 viewProjection;
    vec4 eye;            // w: exposure
    vec4 toSun;
    vec4 sunLight;       // w: shadow strength
    vec4 ambientMid;     // ambient light is linear in the normal
    vec4 ambientX;
    vec4 ambientY;
    vec4 ambientZ;
    vec4 zenith;
    vec4 horizon;
    vec4 sunGlow;
    vec4 ground;         // w: 1 when reflections show strip lights in place of a skyline
    vec4 fogRange;       // scale and offset from distance to 0..1
    vec4 shadowX;        // rows from world space to the sun's; w: the last cascade's index
    vec4 shadowY;
    vec4 shadowZ;
    vec4 cascades[3];    // xy: centre, z: 1 / radius, w: how far to step off a surface
    vec4 pointPositions[MaxPointLights]; // w: 1 / range squared
    vec4 pointColors[MaxPointLights];
};

float saturate(float x) { return clamp(x, 0.0, 1.0); }
vec3 toLinear(vec3 color) { return color * color; }

// A filmic curve with a soft toe and a long shoulder, then back to sRGB.
vec3 toDisplay(vec3 light) {
    vec3 x = light * eye.w;
    return sqrt(x * (2.51 * x + 0.10) / (x * (2.43 * x + 0.80) + 0.16));
}

vec3 hazeColor(vec3 direction) {
    float towardSun = saturate(dot(direction, toSun.xyz) * 0.5 + 0.5);
    towardSun *= towardSun;
    return mix(horizon.rgb, sunGlow.rgb, towardSun * towardSun);
}

vec3 skyColor(vec3 direction) {
    float low = 1.0 - saturate(direction.y);
    low *= low;
    low *= low;
    return mix(zenith.rgb, hazeColor(direction), low * low * 0.65 + low * 0.35);
}

float fogAmount(float range) {
    float depth = saturate(range * fogRange.x + fogRange.y);
    return depth * (0.55 + depth * (1.35 - 0.9 * depth));
}
