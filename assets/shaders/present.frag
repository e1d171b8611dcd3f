// The one full-screen pass: scales the scene to the screen, smooths its edges and grades it.
in vec2 uv;
out vec4 pixel;

uniform vec4 values[2]; // size of a scene pixel; vignette, saturation, contrast, bloom
uniform sampler2D baseMap;
uniform sampler2D patternMap; // the bloom

const vec3 Luminance = vec3(0.299, 0.587, 0.114);

#ifdef SMOOTH_EDGES
uniform sampler2D occlusionMap; // the scene again, through a nearest filter

// A texel near this one. The nearest filter finds it from the same coordinates for every offset, and repeats the last
// texel at the edges as the linear one does, so that the texels around here cost no address work of their own.
#define TEXEL(x, y) textureOffset(occlusionMap, uv, ivec2(x, y)).rgb

// The filtered values half a scene pixel to the left and right, from three texels in a row.
void rowCorners(vec3 low, vec3 middle, vec3 high, float weight, out vec3 left, out vec3 right) {
    right = mix(middle, high, weight);
    left = mix(low, middle, weight);
}

// Finds the direction of the edge from four corner samples, and blurs along it. The corners lie half a scene pixel
// from here each way, so they share their weights and all but one of their texels: nine texels, each read once and
// blended here, give what four filtered lookups would, for less.
vec3 sceneColor() {
    vec2 texel = values[0].xy;
    vec2 position = uv * vec2(textureSize(baseMap, 0));
    vec2 weight = position - floor(position);
    vec3 lowLeft, lowRight, midLeft, midRight, highLeft, highRight;
    rowCorners(TEXEL(-1, -1), TEXEL(0, -1), TEXEL(1, -1), weight.x, lowLeft, lowRight);
    rowCorners(TEXEL(-1, 0), TEXEL(0, 0), TEXEL(1, 0), weight.x, midLeft, midRight);
    rowCorners(TEXEL(-1, 1), TEXEL(0, 1), TEXEL(1, 1), weight.x, highLeft, highRight);
    vec3 a = mix(midLeft, highLeft, weight.y);
    vec3 b = mix(midRight, highRight, weight.y);
    vec3 c = mix(lowLeft, midLeft, weight.y);
    vec3 d = mix(lowRight, midRight, weight.y);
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
