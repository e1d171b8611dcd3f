in vec2 uv;
out vec4 pixel;

uniform vec4 values[1]; // xy: reach of the taps, z: brightness below which light is dropped
uniform sampler2D baseMap;

void main() {
    vec2 reach = values[0].xy;
    vec3 sum = texture(baseMap, uv + reach).rgb + texture(baseMap, uv - reach).rgb +
               texture(baseMap, uv + vec2(reach.x, -reach.y)).rgb + texture(baseMap, uv + vec2(-reach.x, reach.y)).rgb;
    pixel = vec4(max(sum * 0.25 - values[0].z, 0.0) / (1.0 - values[0].z), 1.0);
}
