// Walkers, coins and presents, which keep their colours in the dark.
// With BAKED the pose comes from a texture.
#include "night.inc"

varying vec4 shaded;

#pragma vertex
#include "mesh.inc"

uniform vec4 _Color;
#ifdef BAKED
uniform sampler2D _AnimTex;
uniform float _Magnitude;
in float _OffsetY;

vec3 Pose() {
  // Both coordinates lie on texel edges, so they are rounded rather than sampled.
  vec2 texel = vec2(uv.z, _OffsetY) * vec2(textureSize(_AnimTex, 0)) + vec2(.5, .001);
  return (texelFetch(_AnimTex, ivec2(texel), 0).rgb - .5) * _Magnitude;
}
#else
vec3 Pose() { return position; }
#endif

void main() {
  Place(Pose());
  vec3 facing = WorldDirection(normal);
  float glass = Is(Glass), shine = max(traits.y, max(glass, max(Is(Lamp), Is(Window))));
  float core = max(dot(facing, -viewForward), 0.);

  vec3 paint = color.rgb * traits.w * (skyLight + moonLight * max(dot(facing, towardsMoon), 0.) + core * .08);
  vec3 bulb = mix(color.rgb * color.rgb * vec3(1, .88, .7), color.rgb, core) + pow(core, 5.) * .3;
  shaded = vec4(mix(paint, mix(color.rgb, bulb, glass), shine) * _Color.rgb, shine * .55);
#ifdef FADING
  shaded = vec4(shaded.rgb, 1) * _Color.a;
#endif
}

#pragma fragment
void main() { pixel = shaded; }
