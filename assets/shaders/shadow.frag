#ifdef CUTOUT
#include "material.glsl"
in vec2 coordinate;
#endif

void main() {
#ifdef CUTOUT
    if (texture(baseMap, coordinate * baseTiling.xy + baseTiling.zw).a < cutoff) discard;
#endif
}
