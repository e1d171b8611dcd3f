#include "lighting.glsl"

void main() {
    Point point = shadedPoint();
    vec4 texel = vec4(1.0);
#ifdef TEXTURED
    // The bias keeps the road sharp at a grazing angle where there is no anisotropic filtering.
    texel = texture(baseMap, point.uv, -0.8);
#endif
    vec4 surface = tint * texel;
#ifdef CUTOUT
    if (surface.a < cutoff) discard;
#endif
    vec3 albedo = toLinear(surface.rgb);
    vec3 light = albedo * diffuseLight(point);
#ifdef GLOSSY
    float gloss = smoothness * surface.a;
    float metal = metallic * surface.a;
    float sheen = fresnel(point, 0.10) * gloss * gloss;
    light = light * ((1.0 - 0.7 * metal) * (1.0 - sheen)) + reflection(point, gloss) * mix(vec3(sheen), albedo, metal);
    light += toLinear(emission.rgb * surface.rgb);
#endif
    pixel = vec4(finish(point, light), max(surface.a, opaque));
}
