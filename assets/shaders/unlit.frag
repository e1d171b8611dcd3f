#include "material.glsl"

in vec4 positionAndU;
in vec4 normalAndV;
in vec4 tint;
out vec4 pixel;

void main() {
    vec2 uv = vec2(positionAndU.w, normalAndV.w);
    vec4 color = tint * color1;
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
    vec3 offsetFromEye = positionAndU.xyz - eye.xyz;
    float range = length(offsetFromEye);
    float fog = fogAmount(range) * fogOn;
#ifdef BLENDED
    pixel = vec4(color.rgb, color.a * (1.0 - fog));
#else
    pixel = vec4(mix(color.rgb, toDisplay(hazeColor(offsetFromEye / range)), fog), 1.0);
#endif
}
