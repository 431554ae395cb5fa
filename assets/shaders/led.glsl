// A small lamp that is dull at _Strength 0 and shines in _TintColor at 1.
#include "night.inc"

varying vec4 shaded;

#pragma vertex
#include "mesh.inc"

in vec4 _TintColor;
in float _Strength;

void main() {
  Place(position);
  shaded = mix(vec4(Cold(_TintColor.rgb) * .8, 0), vec4(_TintColor.rgb, 1), clamp(_Strength, 0., 1.));
}

#pragma fragment
void main() { pixel = shaded; }
