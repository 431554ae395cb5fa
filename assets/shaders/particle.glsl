// Particles, whose shapes are worked out rather than looked up.
varying vec4 tint;
varying vec3 shape;  // The point on the quad, and which sprite it is.

#pragma vertex
#include "mesh.inc"

void main() {
  Place(position);
  tint = vec4(color.rgb, 1. - uv.w) * color.a;
  shape = vec3(uv.xy * 2. - 1., uv.z);
}

#pragma fragment
void main() {
  vec2 side = abs(shape.xy);
  float radius = length(side), nearness = max(1. - radius, 0.), edge = fwidth(radius) * 1.5;
  float glow = nearness * nearness * (3. - 1.6 * nearness);
  float disc = smoothstep(0., edge, nearness);
  float star = clamp((1. - sqrt(side.x) - sqrt(side.y)) * 5., 0., 1.) + glow * .35;
  float ring = smoothstep(0., .04 + edge, nearness) * pow(min(radius, 1.), 9.);
  float confetti = smoothstep(0., edge, 1. - max(side.x, side.y * 1.8));
  int sprite = int(shape.z + .5);
  pixel = tint *
          (sprite == 0 ? glow : sprite == 1 ? disc : sprite == 2 ? star : sprite == 3 ? ring : confetti);
}
