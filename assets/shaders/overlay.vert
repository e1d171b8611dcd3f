layout(location = 0) in vec2 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform vec4 values[3]; // 2 / screen size; two rows from screen pixels to the mask

out vec4 coordinates;
out vec4 tint;

void main() {
    vec3 point = vec3(position, 1.0);
    coordinates = vec4(uv, dot(values[1].xyz, point), dot(values[2].xyz, point));
    tint = color;
    gl_Position = vec4(position * values[0].xy - 1.0, 0.0, 1.0);
}
