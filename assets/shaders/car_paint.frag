#include "lighting.glsl"

void main() {
    Point point = shadedPoint();
    float edge = grazing(point);
    float metal = metallic;
    vec3 shade = tint.rgb;
#ifdef PATTERNED
    vec3 pattern = texture(patternMap, point.uv * patternTiling.xy + patternTiling.zw).rgb;
    vec3 paint = mix(color1.rgb * pattern, mix(color2.rgb, color1.rgb, pattern.r), dualOn);
#else
    vec3 paint = mix(color1.rgb, color2.rgb, dualOn * edge * edge);
#endif
#ifdef TEXTURED
    vec4 vinyl = texture(baseMap, point.uv);
    paint = mix(paint, vinyl.rgb, vinyl.a * skinOn);
    metal *= 1.0 - vinyl.a * skinOn;
    shade *= texture(occlusionMap, point.uv).r;
#endif
    vec3 albedo = toLinear(paint * shade);

    // Flakes scatter the surroundings broadly and in the paint's colour; the coat above mirrors them sharply.
    vec3 flakes = albedo * reflection(point, smoothness * 0.62) * (1.25 - 0.9 * edge);
    vec3 light = mix(albedo * diffuseLight(point), flakes, metal * 0.6);
    float gloss = mix(smoothness, max(smoothness, coatSmoothness), coat);
    float sheen = fresnel(point, 0.05 + 0.04 * coat) * max(coat, smoothness * smoothness) * 0.85;
    vec3 mirrored = reflection(point, gloss) * shade;
    // Some of what the coat mirrors takes the paint's colour, which keeps a glossy body deep and not milky.
    light *= (1.0 - sheen) * (1.0 - 0.3 * coat);
    light += mirrored * (sheen * 1.05 + albedo * (0.55 * coat));
    pixel = vec4(finish(point, light), 1.0);
}
