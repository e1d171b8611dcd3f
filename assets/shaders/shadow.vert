layout(location = 0) in vec3 position;
layout(location = 4) in vec4 modelX;
layout(location = 5) in vec4 modelY;
layout(location = 6) in vec4 modelZ;

uniform mat4 worldToShadow;

#ifdef CUTOUT
layout(location = 2) in vec2 uv;
out vec2 coordinate;
#endif

void main() {
    vec4 local = vec4(position, 1.0);
    gl_Position = worldToShadow * vec4(dot(modelX, local), dot(modelY, local), dot(modelZ, local), 1.0);
#ifdef CUTOUT
    coordinate = uv;
#endif
}
