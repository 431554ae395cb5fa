// A model's halos and blob shadows. Halos come on with the building, or with SCENERY with the light map.
#include "night.inc"
#include "maps.inc"

varying vec4 tint;
varying vec2 offset;

#pragma vertex
#include "mesh.inc"

uniform float _LightFactor;

void main() {
  vec3 world = Place(position);
#ifdef SCENERY
  float alive = smoothstep(.35, .6, LightMap(MapPoint(world)).r);
#else
  float alive = clamp(Climb(_LightFactor, position.y / meshTop), 0., 1.);
#endif
  tint = mix(vec4(color.rgb * alive, 0), vec4(.02, .02, .08, 1), Is(Shade)) * color.a;
  offset = uv.xy * 2. - 1.;
}

#pragma fragment
void main() {
  float nearness = max(1. - dot(offset, offset), 0.);
  pixel = tint * nearness * nearness;
}
