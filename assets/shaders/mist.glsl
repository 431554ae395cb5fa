// Banks of cloud that drift over wherever the light map holds fog.
#include "night.inc"
#include "maps.inc"
#include "noise.inc"

varying vec4 drift;
varying vec2 map;

#pragma vertex
#include "mesh.inc"

uniform float time;

void main() {
  vec3 world = Place(position);
  drift = world.xzxz * vec4(.17, .17, .43, .43) + time * vec4(.03, -.02, -.05, .04);
  map = MapPoint(world);
}

#pragma fragment
void main() {
  float fog = LightMap(map).b;
  float cloud = Noise(drift.xy) * .65 + Noise(drift.zw) * .35;
  vec3 shade = mix(fogColor * 1.15, vec3(.36, .37, .60), smoothstep(.25, .95, cloud));
  pixel = vec4(shade, 1) * smoothstep(.15, 1.2, fog * (.55 + cloud)) * .85;
}
