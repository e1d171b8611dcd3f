// What the lit shaders share. Branches save nothing on a software rasteriser, so features are compiled in or out.
#include "material.glsl"

in vec4 positionAndU;
in vec4 normalAndV;
in vec4 tint;
out vec4 pixel;

uniform sampler2DArrayShadow shadowMap;

struct Point {
    vec3 position;
    vec3 normal;
    vec3 view; // from the eye
    vec2 uv;
    float range;
    float sun; // 0 in shadow
};

float cascadeReach(vec2 place, vec4 cascade) {
    vec2 offset = abs(place - cascade.xy) * cascade.z;
    return max(offset.x, offset.y);
}

// One lookup, in the sharpest cascade that holds the point.
float sunVisibility(vec3 position, vec3 normal) {
    vec3 place = vec3(dot(shadowX.xyz, position), dot(shadowY.xyz, position), dot(shadowZ.xyz, position) + shadowZ.w);
    bool inFirst = cascadeReach(place.xy, cascades[0]) < 0.98;
    bool inSecond = cascadeReach(place.xy, cascades[1]) < 0.98;
    vec4 cascade = inFirst ? cascades[0] : inSecond ? cascades[1] : cascades[2];
    float layer = min(inFirst ? 0.0 : inSecond ? 1.0 : 2.0, shadowX.w);
    // Stepping off the surface by a texel keeps it from shadowing itself.
    place += vec3(dot(shadowX.xyz, normal), dot(shadowY.xyz, normal), dot(shadowZ.xyz, normal)) * cascade.w;
    vec2 coordinate = (place.xy - cascade.xy) * cascade.z * 0.5 + 0.5;
    float lit = texture(shadowMap, vec4(coordinate, layer, place.z));
    float fade = saturate(8.0 - 8.0 * cascadeReach(place.xy, cascades[2]));
    return 1.0 - (1.0 - lit) * fade * sunLight.w * shadowsOn;
}

Point shadedPoint() {
    Point point;
    point.position = positionAndU.xyz;
    point.normal = normalAndV.xyz * inversesqrt(dot(normalAndV.xyz, normalAndV.xyz) + 1e-12);
    point.uv = vec2(positionAndU.w, normalAndV.w);
    vec3 offset = point.position - eye.xyz;
    point.range = length(offset);
    point.view = offset * (1.0 / point.range);
    point.sun = sunVisibility(point.position, point.normal);
    return point;
}

vec3 diffuseLight(Point point) {
    vec3 n = point.normal;
    vec3 light = max(ambientMid.rgb + ambientX.rgb * n.x + ambientY.rgb * n.y + ambientZ.rgb * n.z, 0.0);
    // The curve lifts grazing light, so that level ground still glows under a low sun.
    float facing = saturate(dot(n, toSun.xyz));
    light += sunLight.rgb * (facing * (1.6 - 0.6 * facing) * point.sun);
#ifdef POINT_LIGHTS
    for (int i = 0; i < MaxPointLights; i++) {
        vec3 toLight = pointPositions[i].xyz - point.position;
        float squared = dot(toLight, toLight) + 1e-4;
        float falloff = saturate(1.0 - squared * pointPositions[i].w);
        light += pointColors[i].rgb * (falloff * falloff * saturate(dot(n, toLight) * inversesqrt(squared)));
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

// What a mirror would show: the sky above a dark, uneven skyline, or the strip lights of a hall.
vec3 surroundings(vec3 direction, float gloss) {
    float sharpness = 1.5 + 30.0 * gloss * gloss * gloss;
    float skyline = 0.10 * triangleWave(direction.x * 1.7) * triangleWave(direction.z * 2.3 + 0.3);
    float aboveSkyline = saturate((direction.y - skyline) * sharpness + 0.5);
    float strips = saturate((0.3 - triangleWave(direction.y * 1.6 + direction.x * 0.35)) * sharpness * 0.5);
    return mix(ground.rgb, skyColor(direction) + strips * ground.w * 2.5, aboveSkyline);
}

vec3 sunHighlight(Point point, vec3 mirrored, float gloss) {
    float rough = 1.04 - gloss;
    float width = rough * rough * 0.5;
    float lobe = width / (width + 1.0 - min(dot(mirrored, toSun.xyz), 1.0));
    return sunLight.rgb * (lobe * lobe * gloss * gloss / rough * point.sun * saturate(dot(point.normal, toSun.xyz) * 6.0));
}

vec3 reflection(Point point, float gloss) {
    vec3 mirrored = reflect(point.view, point.normal);
    return surroundings(mirrored, gloss) + sunHighlight(point, mirrored, gloss);
}

vec3 finish(Point point, vec3 light) {
    return toDisplay(mix(light, hazeColor(point.view), fogAmount(point.range) * fogOn));
}
