// A soft patch on a quad: _TintColor added, and _Darken of what is behind taken away, both by _Strength.
// With SQUARE it fills the quad up to a ragged border _Feather units wide. _Speed makes it sway.
#include "noise.inc"

varying vec4 tint;
varying vec2 offset;
#ifdef SQUARE
varying vec4 extent;  // Half the quad's size, and the point in the world.
#endif

#pragma vertex
#include "mesh.inc"

uniform float _Darken, time;
in vec4 _TintColor;
in float _Strength, _Speed;

void main() {
  vec3 world = Place(position * (1. + .06 * min(_Speed, 1.) * sin(time * _Speed * 6. + uv.x * 3.)));
  tint = vec4(_TintColor.rgb, _Darken) * _TintColor.a * clamp(_Strength, 0., 1.);
  offset = uv.xy * 2. - 1.;
#ifdef SQUARE
  mat4x3 axes = transpose(objectToWorld);
  extent = vec4(length(axes[0]) * .5, length(axes[2]) * .5, world.xz);
#endif
}

#pragma fragment
uniform float _Feather, _Ragged;

void main() {
#ifdef SQUARE
  float inside = 1. - length(max(abs(offset) * extent.xy - extent.xy + _Feather, 0.)) / _Feather;
  pixel = tint * smoothstep(0., 1. - _Ragged, inside - _Ragged * Noise(extent.zw * .45));
#else
  float nearness = max(1. - dot(offset, offset), 0.);
  pixel = tint * nearness * nearness;
#endif
}
