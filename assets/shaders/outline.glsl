// Bands of light that sweep up a building while the offset in _MainTex_ST runs down to 0,
// where they are gone.
varying vec2 sweep;

#pragma vertex
#include "mesh.inc"

in vec4 _MainTex_ST;

void main() {
  sweep = vec2(position.y * _MainTex_ST.y + _MainTex_ST.w * .3, min(_MainTex_ST.w * .1, 1.));
  Place(position + normal * .03);
}

#pragma fragment
uniform vec4 _Color;

void main() { pixel = _Color * (.1 + .6 * pow(fract(sweep.x * .3), 3.)) * sweep.y; }
