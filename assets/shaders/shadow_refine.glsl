// Turns what the shadow camera saw into the shadow map, or copies or blurs it.
#include "screen.inc"

uniform sampler2D _MyDepthTex;
uniform float _addRed, _mid, _mul;

void main() {
#if defined(REFINE)
  // Heights are averaged over casters only, so that a shadow keeps its height out to its soft edge.
  vec2 sum = (Around(_MyDepthTex, 1.).rg + Around(_MyDepthTex, .5).rg) * .5;
  pixel = vec4(sum.r / max(sum.g, .01) + _addRed, (sum.g - _mid) * _mul + .5, 0, 1);
#elif defined(ACROSS)
  pixel = Blurred(_MyDepthTex, vec2(1, 0));
#elif defined(DOWN)
  pixel = Blurred(_MyDepthTex, vec2(0, 1));
#else
  pixel = texture(_MyDepthTex, point);
#endif
}
