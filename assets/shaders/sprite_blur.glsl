// A sprite's outline smeared _Width texels wide, in _Color.
varying vec2 point;

#pragma vertex
#include "mesh.inc"

void main() {
  Place(position);
  point = vec2(uv.x, 1. - uv.y);
}

#pragma fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Width, _Strength;

void main() {
  vec2 step = _Width / vec2(textureSize(_MainTex, 0));
  float cover = 0.;
  for (int i = 0; i < 9; ++i) cover += texture(_MainTex, point + vec2(i % 3 - 1, i / 3 - 1) * step).a / 9.;
  pixel = vec4(_Color.rgb, 1) * _Color.a * min(cover * _Strength, 1.);
}
