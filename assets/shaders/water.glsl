// Ripples that run with _RunningWater, and a band of moonlight that sweeps by with _BoostLightPosition.
// With POND the water is part of a building and takes its light from it; with FOAM it foams round whatever
// the normals camera sees standing in it.
#include "night.inc"
#include "maps.inc"
#include "noise.inc"

varying vec4 body;  // Alpha: a pond's light.
varying vec4 ripple;
varying vec3 map;  // z: the place in the band's cycle.

#pragma vertex
#include "mesh.inc"

uniform float _RunningWater, _BoostLightPosition, _LightFactor, _Drift, time;

void main() {
  vec3 world = Place(position);
  vec2 across = vec2(world.x - world.z, world.x + world.z);
  float run = _RunningWater + time * _Drift;
  ripple = across.xyxy * vec4(.42, 1.5, .60, 2.) + run * vec4(1.5, 2.5, -2., -1.5);
  map = vec3(MapPoint(world), (across.x + across.y * .4 - _BoostLightPosition) / 420.);
  body = vec4(color.rgb * traits.w, clamp(Climb(_LightFactor, position.y / meshTop), 0., 1.));
}

#pragma fragment
uniform sampler2D _CameraNormalsTexture;

void main() {
#ifdef POND
  vec3 here = vec3(body.a, 0, 0);
#else
  vec3 here = LightMap(map.xy);
#endif
  float swell = (Noise(ripple.xy) + Noise(ripple.zw)) * .5;
  float band = max(1. - abs(fract(map.z) - .5) * 24., 0.);
  float crest = smoothstep(.70, .80, swell + band * .07 + here.r * .02);
#ifdef FOAM
  vec2 below = (gl_FragCoord.xy + vec2(0, 4. + swell * 4.)) / vec2(textureSize(_CameraNormalsTexture, 0));
  vec4 seen = texture(_CameraNormalsTexture, below);
  crest = max(crest, seen.a * step(seen.g, .8));
#endif
  vec3 deep = body.rgb * mix(vec3(.22, .18, .34), vec3(.34, .42, .62), here.r) * (.9 + swell * .22);
#ifdef POND
  deep = mix(deep, body.rgb * .8, here.r * .7);
#endif
  vec3 glint = vec3(.09, .13, .19) * (1. + band) + here.r * vec3(.30, .19, -.02);
  pixel = vec4(mix(deep + glint * crest + lampLight * here.g * .35, fogColor, here.b), crest * here.r * .15);
}
