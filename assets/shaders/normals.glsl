// Which way each surface faces, in place of its colour.
varying vec3 facing;

#pragma vertex
#include "mesh.inc"

void main() {
  Place(position);
  facing = WorldDirection(normal);
}

#pragma fragment
void main() { pixel = vec4(facing * .5 + .5, 1); }
