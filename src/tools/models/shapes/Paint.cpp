#include "tools/models/shapes/Paint.h"

#include <array>
#include <cmath>

namespace tools::models {

Paint Paint::Shade(double factor) const {
  // Shadows lean towards violet rather than black, which keeps pastels from turning muddy.
  return factor < 1 ? Mix({0x241840}, 1 - factor) : Mix({0xFFFFFF}, factor - 1);
}

Paint Paint::Mix(Paint other, double share) const {
  Paint mixed{0, finish};
  for (int shift : {0, 8, 16}) {
    const double channel = std::lerp(rgb >> shift & 0xFF, other.rgb >> shift & 0xFF, share);
    mixed.rgb |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
  }
  return mixed;
}

Paint Festive(int index) {
  static constexpr std::array colours{Red, Gold, Blue, Pink, Green, Orange, Violet};
  return colours[static_cast<unsigned>(index) % colours.size()];
}

}  // namespace tools::models
