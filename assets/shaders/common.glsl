// Prepended to every shader. Colours arrive in sRGB and are squared into linear light, which is close enough to the
// real curve and far cheaper.
precision highp float;
precision highp sampler2D;
precision highp sampler2DArrayShadow;

const int MaxPointLights = 4;

// Mirrors SceneUniforms.h. Every light already includes the exposure.
layout(std140) uniform Scene {
    mat4 viewProjection;
    vec4 eye;
    vec4 toSun;
    vec4 sunLight;
    vec4 ambientMid;     // ambient light is linear in the normal
    vec4 ambientX;
    vec4 ambientY;
    vec4 ambientZ;
    vec4 zenith;
    vec4 horizon;
    vec4 sunGlow;
    vec4 ground;         // w: the brightness of the streaks in reflections
    vec4 fogRange;       // scale and offset from distance to 0..1
    mat4 worldToShadow;  // to the nearest cascade, -1..1 across it, and to depth in 0..1
    vec4 secondCascade;  // from the nearest one's coordinates: xy offset, z scale; w: its layer
    vec4 lastCascade;
    vec4 pointPositions[MaxPointLights]; // from the eye; w: 1 / range squared
    vec4 pointColors[MaxPointLights];
};

float saturate(float x) { return clamp(x, 0.0, 1.0); }
vec3 toLinear(vec3 color) { return color * color; }

// A filmic curve with a soft toe and a long shoulder, then back to sRGB. It goes by the brightest channel, so that
// orange paint stays orange in the sun, and only what is far too bright bleaches.
vec3 toDisplay(vec3 light) {
    float peak = max(light.r, max(light.g, light.b));
    float gain = (2.51 * peak + 0.13) / (peak * (2.43 * peak + 0.80) + 0.16);
    return sqrt(mix(light, vec3(peak), saturate(peak * 0.05 - 0.05)) * gain);
}

float towardSun(vec3 direction) {
    float share = saturate(dot(direction, toSun.xyz) * 0.5 + 0.5);
    share *= share;
    return share * share;
}

vec3 hazeColor(vec3 direction) { return mix(horizon.rgb, sunGlow.rgb, towardSun(direction)); }

// The haze climbs higher on the sun's side.
vec3 skyColor(vec3 direction) {
    float low = 1.0 - saturate(direction.y);
    low *= low;
    low *= low;
    return mix(zenith.rgb, hazeColor(direction), low * mix(low, 1.0, 0.35 + 0.65 * towardSun(direction)));
}

float fogAmount(float range) {
    float depth = saturate(range * fogRange.x + fogRange.y);
    return depth * (0.55 + depth * (1.35 - 0.9 * depth));
}
