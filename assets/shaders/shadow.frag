#ifdef CUTOUT
in vec3 coordinateAndCutoff;
uniform sampler2D baseMap;
#endif

void main() {
#ifdef CUTOUT
    if (texture(baseMap, coordinateAndCutoff.xy).a < coordinateAndCutoff.z) discard;
#endif
}
