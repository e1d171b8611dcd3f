#include "lighting.glsl"

void main() {
    Point point = shadedPoint();
    float sheen = fresnel(point, 0.12) * 0.8;
    float opacity = tint.a;
    float alpha = mix(opacity, 1.0, sheen);
    vec3 body = toLinear(tint.rgb) * diffuseLight(point) * (0.5 * opacity * (1.0 - sheen));
    pixel = vec4(finish(point, (body + reflection(point, 0.95) * sheen) / alpha), alpha);
}
