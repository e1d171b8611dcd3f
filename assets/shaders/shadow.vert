layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 4) in vec4 modelX;
layout(location = 5) in vec4 modelY;
layout(location = 6) in vec4 modelZ;

uniform vec4 values[6]; // the matrix from the world to the map; the material's tiling and switches

#ifdef CUTOUT
out vec3 coordinateAndCutoff;
#endif

void main() {
    vec4 local = vec4(position, 1.0);
    vec4 world = vec4(dot(modelX, local), dot(modelY, local), dot(modelZ, local), 1.0);
    gl_Position = mat4(values[0], values[1], values[2], values[3]) * world;
#ifdef CUTOUT
    coordinateAndCutoff = vec3(uv * values[4].xy + values[4].zw, values[5].z);
#endif
}
