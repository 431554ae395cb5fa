// Buildings, which light up from the ground as _LightFactor rises; with SCENERY, whatever takes its light
// from the light map. Alpha is how much a pixel shines: the finish spreads it into a halo.
#include "night.inc"
#include "maps.inc"

varying vec4 dark;    // Alpha: how squarely the moon falls on it.
varying vec4 lit;     // Alpha: how much it shines.
varying vec4 shadow;  // w: how far the light has climbed past it.
#ifdef SCENERY
varying vec2 map;
#endif

#pragma vertex
#include "mesh.inc"

uniform float _LightFactor, _DiffuseStrength, _AmbientStrength, _DarkStrength;

void main() {
  vec3 world = Place(position), facing = WorldDirection(normal);
  float window = Is(Window), seed = traits.z;
  float shine = max(traits.y, max(window, max(Is(Lamp), Is(Glass))));
  float open = traits.w * (.94 + .06 * facing.y - .05 * facing.z);

  // Lit walls are warmest near the street; a window is brightest at its sill.
  float street = (1. - abs(facing.y)) / (1. + world.y * world.y * .12);
  vec3 paint = color.rgb * open * _AmbientStrength * (1. + street * vec3(.16, .07, -.10));
  vec3 lamp = color.rgb * mix(vec3(1), mix(vec3(1, .80, .58), vec3(1.05, 1.08, 1.25), 1. - seed * .8) - uv.y * vec3(0, .08, .12), window);
  lit = vec4(mix(paint, lamp, shine), shine);

  vec3 cold = mix(Cold(color.rgb) * open * _DarkStrength, vec3(.05, .06, .15) + uv.y * vec3(.03, .04, .08), window);
  dark = vec4(cold, clamp(dot(facing, towardsMoon) * 1.25, 0., 1.) * _DiffuseStrength);

  shadow.xyz = ShadowPoint(world + facing * .22);
  shadow.w = Climb(_LightFactor, position.y / meshTop + window * (seed - .7) * .15);
#ifdef SCENERY
  map = MapPoint(world);
#endif
}

#pragma fragment
uniform float _ShadowStrength;

void main() {
  vec3 light = skyLight + moonLight * dark.a * (1. - Shadow(shadow.xyz) * _ShadowStrength);
#ifdef SCENERY
  vec3 here = LightMap(map);
  float alive = here.r, shine = lit.a * smoothstep(.35, .6, alive);
  vec3 body = mix(dark.rgb, lit.rgb, alive) * light + (lit.rgb + .12) * lampLight * here.g;
  pixel = mix(vec4(mix(body, lit.rgb, shine), shine), vec4(fogColor, 0), here.b);
#else
  float alive = clamp(shadow.w, 0., 1.), shine = lit.a * alive;
  pixel = vec4(mix(mix(dark.rgb, lit.rgb, alive) * light, lit.rgb, shine), shine);
#endif
}
