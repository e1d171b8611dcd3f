#include "lighting.glsl"

void main() {
    Point point = shadedPoint();
    vec4 surface = tint;
#ifdef TEXTURED
    // The bias keeps the road sharp at a grazing angle where there is no anisotropic filtering.
    surface *= texture(baseMap, point.uv, -0.8);
#endif
    float alpha = surface.a * color1.a;
#ifdef CUTOUT
    if (alpha < cutoff) discard;
#endif
    vec3 albedo = toLinear(surface.rgb * color1.rgb);
    vec3 light = albedo * diffuseLight(point);
#ifdef GLOSSY
    float gloss = smoothness * surface.a;
    float metal = metallic * surface.a;
    float sheen = fresnel(point, 0.10) * gloss * gloss;
    light = light * ((1.0 - 0.7 * metal) * (1.0 - sheen)) + reflection(point, gloss) * mix(vec3(sheen), albedo, metal);
#endif
    pixel = vec4(finish(point, light + toLinear(surface.rgb * emission.rgb)), max(alpha, opaque));
}
