// What the lit shaders share. Branches save nothing on a software rasteriser, so features are compiled in or out.
#include "material.glsl"

#define VARYING in
#include "varyings.glsl"

out vec4 pixel;

uniform sampler2DArrayShadow shadowMap;

struct Point {
    vec3 normal;
    vec3 view; // from the eye
    vec2 uv;
    float range;
    float sun; // 0 in shadow
};

float reach(vec2 place) { return max(abs(place.x), abs(place.y)); }

#ifdef UNSHADOWED
// For a draw that lies wholly where the shadows have faded out, or that takes none: what the lookup would give.
float sunVisibility() { return 1.0; }
#else
// One lookup, in the sharpest cascade that holds the point.
float sunVisibility() {
    vec3 first = vec3(shadowAndV.xy, 0.0);
    vec3 second = vec3(first.xy * secondCascade.z + secondCascade.xy, secondCascade.w);
    vec3 last = vec3(first.xy * lastCascade.z + lastCascade.xy, lastCascade.w);
    vec3 place = reach(first.xy) < 0.99 ? first : reach(second.xy) < 0.99 ? second : last;
    float lit = texture(shadowMap, vec4(place.xy * 0.5 + 0.5, place.z, shadowAndV.z));
    float fade = saturate(8.0 - 8.0 * reach(last.xy));
    return 1.0 - (1.0 - lit) * fade * shadowStrength;
}
#endif

Point shadedPoint() {
    Point point;
    point.normal = worldNormal * inversesqrt(dot(worldNormal, worldNormal) + 1e-12);
    point.uv = vec2(offsetAndU.w, shadowAndV.w);
    float squared = dot(offsetAndU.xyz, offsetAndU.xyz);
    float nearness = inversesqrt(squared);
    point.range = squared * nearness;
    point.view = offsetAndU.xyz * nearness;
    point.sun = sunVisibility();
    return point;
}

vec3 diffuseLight(Point point) {
    // The curve lifts grazing light, so that level ground still glows under a low sun.
    float facing = saturate(ambientAndSun.w);
    vec3 light = ambientAndSun.rgb + sunLight.rgb * (facing * (1.8 - 0.8 * facing) * point.sun);
#ifdef POINT_LIGHTS
    for (int i = 0; i < MaxPointLights; i++) {
        vec3 toLight = pointPositions[i].xyz - offsetAndU.xyz;
        float squared = dot(toLight, toLight) + 1e-4;
        float falloff = saturate(1.0 - squared * pointPositions[i].w);
        light += pointColors[i].rgb * (falloff * falloff * saturate(dot(point.normal, toLight) * inversesqrt(squared)));
    }
#endif
    return light;
}

float grazing(Point point) { return 1.0 - abs(dot(point.normal, point.view)); }

float fresnel(Point point, float headOn) {
    float edge = grazing(point);
    edge *= edge;
    return headOn + (1.0 - headOn) * edge * edge;
}

float triangleWave(float x) { return abs(fract(x) - 0.5) * 2.0; }

// What a mirror would show: the sky above a dark, uneven skyline, crossed by streaks of cloud or strip lights.
vec3 surroundings(vec3 direction, float gloss) {
    float sharpness = 1.5 + 30.0 * gloss * gloss * gloss;
    float skyline = 0.10 * triangleWave(direction.x * 1.7) * triangleWave(direction.z * 2.3 + 0.3);
    float aboveSkyline = saturate((direction.y - skyline) * sharpness + 0.5);
    float strips = saturate((0.3 - triangleWave(direction.y * 1.6 + direction.x * 0.35)) * sharpness * 0.5);
    return mix(ground.rgb, skyColor(direction) + strips * ground.w, aboveSkyline);
}

vec3 sunHighlight(Point point, vec3 mirrored, float gloss) {
    float rough = 1.04 - gloss;
    float width = rough * rough * 0.5;
    float lobe = width / (width + 1.0 - min(dot(mirrored, toSun.xyz), 1.0));
    return sunLight.rgb * (lobe * lobe * gloss * gloss / rough * point.sun * saturate(ambientAndSun.w * 6.0));
}

vec3 reflection(Point point, float gloss) {
    vec3 mirrored = reflect(point.view, point.normal);
    return surroundings(mirrored, gloss) + sunHighlight(point, mirrored, gloss);
}

vec3 finish(Point point, vec3 light) {
    return toDisplay(mix(light, hazeColor(point.view), fogAmount(point.range) * fogOn));
}
