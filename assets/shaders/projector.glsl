// The round beam of a light-casting camera, added to whatever it falls on.
varying vec2 offset;

#pragma vertex
#include "mesh.inc"

uniform mat4 _LightMatrix;

void main() { offset = (_LightMatrix * vec4(Place(position), 1)).xy * 2. - 1.; }

#pragma fragment
uniform vec4 _Color;

void main() { pixel = vec4(_Color.rgb * (1. - smoothstep(.2, 1., dot(offset, offset))), 0); }
