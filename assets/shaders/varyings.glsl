// What surface.vert hands on, packed tightly. A software rasteriser pays at every pixel for each uniform that a fragment
// shader reads, so whatever is linear across a triangle is worked out at its corners.
VARYING vec4 offsetAndU; // from the eye
VARYING vec4 shadowAndV;
VARYING vec4 ambientAndSun; // w: how far it faces the sun
VARYING vec4 tint;
VARYING vec3 worldNormal;
