// The one full-screen pass: scales the scene to the screen, smooths its edges and grades it.
in vec2 uv;
out vec4 pixel;

uniform vec4 values[2]; // size of a scene pixel; vignette, saturation, contrast, bloom
uniform sampler2D baseMap;
uniform sampler2D patternMap; // the bloom

const vec3 Luminance = vec3(0.299, 0.587, 0.114);

#ifdef SMOOTH_EDGES
// Finds the direction of the edge from four corner samples, and blurs along it.
vec3 sceneColor() {
    vec2 texel = values[0].xy;
    vec3 a = texture(baseMap, uv + texel * vec2(-0.5, 0.5)).rgb;
    vec3 b = texture(baseMap, uv + texel * vec2(0.5, 0.5)).rgb;
    vec3 c = texture(baseMap, uv + texel * vec2(-0.5, -0.5)).rgb;
    vec3 d = texture(baseMap, uv + texel * vec2(0.5, -0.5)).rgb;
    float rising = dot(b - c, Luminance);
    float falling = dot(a - d, Luminance);
    vec2 along = vec2(rising + falling, falling - rising);
    float strength = max(abs(along.x), abs(along.y));
    float edge = saturate(strength * 12.0 - 0.4);
    along *= edge / (strength + 1e-4);
    // The flatter the edge, the longer its steps.
    along *= texel * min(0.4 / (min(abs(along.x), abs(along.y)) + 0.05), 1.7);
    vec3 smoothed = (texture(baseMap, uv + along).rgb + texture(baseMap, uv - along).rgb) * 0.5;
    return mix(smoothed, (a + b + c + d) * 0.25, edge * 0.4);
}
#else
vec3 sceneColor() { return texture(baseMap, uv).rgb; }
#endif

void main() {
    vec4 grade = values[1];
    vec3 color = sceneColor();
#ifdef BLOOM
    color += texture(patternMap, uv).rgb * grade.w * (1.0 - color);
#endif
    color = mix(vec3(dot(color, Luminance)), color, grade.y);
    color = (color - 0.5) * grade.z + 0.5;
    vec2 offset = uv - 0.5;
    float corner = dot(offset, offset) * 2.0;
    pixel = vec4(color * (1.0 - grade.x * corner * corner), 1.0);
}
