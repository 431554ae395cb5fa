/*
 * Settles what depends on a building's paints and facing: the colour of its window frames, signs
 * that survive mirroring, and the scheme that a seed stands for.
 */
#include "tools/models/kit/Site.h"

#include <array>

namespace tools::models {

Paint Scheme::Sash() const {
  // Both limits must be passed, red above 232 and green above 168; a strong red alone keeps the
  // trim.
  return wall.RedLevel() > 0xE8 && wall.GreenLevel() > 0xA8 ? roof.Shade(0.85) : trim;
}

Shape Site::Sign(std::string_view text, double height, Paint paint) const {
  // Flipped in advance, so that the later mirroring of the whole building cancels it out.
  return Lettering(text, height, paint).Scale(mirrored ? -1 : 1, 1, 1);
}

Scheme SchemeFor(int seed) {
  // Warm and cool take turns, and their number is prime, so that no form keeps to one colour.
  static constexpr std::array<Scheme, 11> schemes{{{Cream, Mint, Terracotta, Teal},
                                                   {Sky, White, Navy, Red},
                                                   {Rose, White, Berry, Teal},
                                                   {Mint, White, Cocoa, Coral},
                                                   {Butter, White, Teal, Red},
                                                   {Lilac, Rose, Plum, Pink},
                                                   {Coral, White, Slate, Blue},
                                                   {Aqua, White, Terracotta, Orange},
                                                   {Peach, Cream, Moss, Berry},
                                                   {White, Sky, Blue, Red, Cream},
                                                   {Brick, Sand, Navy, Green, Cream}}};
  // The cast keeps the index in range for negative seeds: with 32-bit ints, -1 gives 4294967295 %
  // 11 = 3.
  return schemes[static_cast<unsigned>(seed) % schemes.size()];
}

}  // namespace tools::models
