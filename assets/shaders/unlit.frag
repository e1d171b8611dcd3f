#include "material.glsl"

#define VARYING in
#include "varyings.glsl"

out vec4 pixel;

void main() {
    vec2 uv = vec2(offsetAndU.w, shadowAndV.w);
    vec4 color = tint;
#if defined(DISTANCE_FIELD)
    float field = texture(baseMap, uv).a;
    color.a *= saturate((field - 0.5) / max(fwidth(field), 1e-3) + 0.5);
#elif defined(TEXTURED)
    color *= texture(baseMap, uv);
#elif defined(BLOB)
    vec2 offset = uv * 2.0 - 1.0;
    float inside = saturate(1.0 - dot(offset, offset));
    color.a *= inside * inside;
#endif
#ifdef CUTOUT
    if (color.a < cutoff) discard;
#endif
    float range = length(offsetAndU.xyz);
    float fog = fogAmount(range) * fogOn;
#ifdef BLENDED
    pixel = vec4(color.rgb, color.a * (1.0 - fog));
#else
    pixel = vec4(mix(color.rgb, toDisplay(hazeColor(offsetAndU.xyz / range)), fog), 1.0);
#endif
}
