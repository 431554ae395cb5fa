// What the shadow camera sees: along a moonbeam, height tells depth. A _Clip above 0 gives a plain outline.
#include "night.inc"

varying float height;

#pragma vertex
#include "mesh.inc"

void main() { height = Place(position).y; }

#pragma fragment
uniform float _Clip;

void main() {
  float casts = step(.3, height);  // Streets and kerbs cast nothing.
  pixel = vec4(vec3(height / shadowCeiling, 1, 0) * step(_Clip, 0.), 1) * casts;
}
