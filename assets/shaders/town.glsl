// Buildings, which light up from the ground as _LightFactor rises; with SCENERY, whatever takes its light
// from the light map. Alpha is how much a pixel shines: the finish spreads it into a halo.
#include "night.inc"
#include "maps.inc"

varying vec4 dark;    // Alpha: how squarely the moon falls on it.
varying vec4 lit;     // Alpha: how much it shines.
varying vec4 shadow;  // w: how far the light has climbed past it.
#ifdef SCENERY
varying vec3 map;  // z: how deep it lies in any fog.
#endif

#pragma vertex
#include "mesh.inc"

uniform float _LightFactor, _DiffuseStrength, _AmbientStrength;
uniform vec3 _Dusk, _DarkTint;  // What the lit and the dark colours are seen through.

void main() {
  vec3 world = Place(position), facing = WorldDirection(normal);
  float window = Is(Window), seed = traits.z;
  float shine = max(traits.y, max(window, max(Is(Lamp), Is(Glass))));
  float open = traits.w * (.94 + .06 * facing.y - .05 * facing.z);

  // The night lies on the roofs, and the warmth of the street on the foot of the walls.
  float street = (1. - abs(facing.y)) / (1. + world.y * world.y * .1);
  vec3 paint = color.rgb * open * _AmbientStrength * _Dusk * (1. + street * vec3(.26, .12, -.12));
  // Each window has a tone of its own, from amber to candle white, and is deepest at the sill.
  vec3 pane = mix(color.rgb * vec3(1, .9, .7), vec3(1, .95, .72), (1. - seed) * .55 + uv.y * .25);
  lit = vec4(mix(paint, mix(color.rgb, pane, window), shine), shine);

  vec3 blackGlass = vec3(.05, .06, .14) + uv.y * vec3(.03, .04, .08);
  vec3 cold = mix(Cold(color.rgb) * open * _DarkTint, blackGlass, window);
  dark = vec4(cold, clamp(dot(facing, towardsMoon) * 1.25, 0., 1.) * _DiffuseStrength);

  shadow.xyz = ShadowPoint(world + facing * .22);
  shadow.w = Climb(_LightFactor, position.y / meshTop + window * (seed - .7) * .15);
#ifdef SCENERY
  map = vec3(MapPoint(world), 1. - clamp(world.y * .25, 0., .6));
#endif
}

#pragma fragment
uniform float _ShadowStrength;

void main() {
  vec3 light = skyLight + moonLight * dark.a * (1. - Shadow(shadow.xyz) * _ShadowStrength);
#ifdef SCENERY
  vec3 here = LightMap(map.xy);
  float alive = here.r, shine = lit.a * smoothstep(.35, .6, alive);
  vec3 body = mix(dark.rgb, lit.rgb, alive) * light + (lit.rgb * .9 + .16) * lampLight * here.g;
  pixel = mix(vec4(mix(body, lit.rgb, shine), shine), vec4(fogColor, 0), here.b * map.z);
#else
  float alive = clamp(shadow.w, 0., 1.), shine = lit.a * alive;
  pixel = vec4(mix(mix(dark.rgb, lit.rgb, alive) * light, lit.rgb, shine), shine);
#endif
}
