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
  vec2 across = vec2(world.x - world.z, world.x + world.z);
  drift = across.xyxy * vec4(.11, .17, .33, .45) + time * vec4(.03, -.02, -.05, .04);
  map = MapPoint(world);
}

#pragma fragment
void main() {
  float fog = LightMap(map).b;
  float cloud = Noise(drift.xy) * .65 + Noise(drift.zw) * .35;
  // Three soft terraces make it billow.
  vec3 terraces = smoothstep(vec3(.28, .46, .64), vec3(.40, .58, .76), vec3(cloud));
  float billow = dot(terraces, vec3(.2)) + cloud * .4;
  vec3 shade = mix(fogColor, vec3(.38, .40, .62), billow);
  pixel = vec4(shade, 1) * smoothstep(.25, .9, fog * (.55 + cloud)) * .85;
}
