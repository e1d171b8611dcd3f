#include "lighting.glsl"

void main() {
    Point point = shadedPoint();
    float intensity = point.uv.x;
    vec3 lens = toLinear(tint.rgb);
    vec3 light = mix(lens * diffuseLight(point) * 0.6, reflection(point, 0.9), fresnel(point, 0.05) * 0.7);
    // A bright lamp burns toward white where it faces the eye.
    float core = 1.0 - grazing(point);
    light += lens * (intensity * 0.4) + dot(lens, vec3(0.0, 0.1, 0.1)) * intensity * core * core;
    pixel = vec4(finish(point, light), 1.0);
}
