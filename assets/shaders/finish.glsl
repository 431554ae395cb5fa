// Finishes a camera's picture: gathers what shines, spreads it into halos, and lays them over smoothed edges.
#include "screen.inc"

uniform sampler2D halos;
uniform float _HaloStrength, _Vignette, _Blur;

vec3 Shine(float x, float y) {
  vec4 seen = texture(source, point + vec2(x * dFdx(point.x), y * dFdy(point.y)));
  return seen.rgb * seen.rgb * seen.a;
}

float Green(int x, int y) { return texelFetch(source, ivec2(x, y), 0).g; }

// Blends along an edge, never across it, by as much as the edge is sharp.
vec3 Smoothed() {
  ivec2 here = ivec2(gl_FragCoord.xy), last = textureSize(source, 0) - 1;
  ivec2 low = max(here - 1, 0), high = min(here + 1, last);
  float rising = Green(high.x, high.y) - Green(low.x, low.y);
  float falling = Green(high.x, low.y) - Green(low.x, high.y);
  vec2 along = vec2(falling - rising, falling + rising);
  along *= .62 / (max(abs(along.x), abs(along.y)) + .03) / vec2(last);
  return (texture(source, point + along).rgb + texture(source, point - along).rgb) * .5;
}

void main() {
#if defined(GATHER)
  pixel = vec4((Shine(-.25, -.25) + Shine(.25, .25) + Shine(-.25, .25) + Shine(.25, -.25)) * .25, 1);
#elif defined(ACROSS)
  pixel = Blurred(source, vec2(1, 0));
#elif defined(DOWN)
  pixel = Blurred(source, vec2(0, 1));
#else
#if defined(BLUR)
  vec3 picture = (Around(source, _Blur * 3.) + Around(source, _Blur * 7.)).rgb * .5;
#elif defined(SMOOTH)
  vec3 picture = Smoothed();
#else
  vec3 picture = texture(source, point).rgb;
#endif
  vec3 halo = texture(halos, point).rgb * _HaloStrength;
  vec2 edge = point * 2. - 1.;
  picture += (1. - picture * .8) * halo / (1. + halo);
  pixel = vec4(picture * (1. - _Vignette * dot(edge, edge) * vec3(1, 1, .7)), 1);
#endif
}
