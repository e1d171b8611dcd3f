in vec4 coordinates;
in vec4 tint;
out vec4 pixel;

uniform sampler2D baseMap;
uniform sampler2D patternMap; // the mask

void main() {
    pixel = tint;
#if defined(DISTANCE_FIELD)
    float field = texture(baseMap, coordinates.xy).a;
    pixel.a *= saturate((field - 0.5) / max(length(vec2(dFdx(field), dFdy(field))), 1e-3) + 0.5);
#elif defined(TEXTURED)
    pixel *= texture(baseMap, coordinates.xy);
#endif
#ifdef MASKED
    vec2 inside = step(abs(coordinates.zw - 0.5), vec2(0.5));
    pixel.a *= texture(patternMap, coordinates.zw).a * inside.x * inside.y;
#endif
}
