#include "tools/models/kit/Site.h"

#include <array>

namespace tools::models {

Shape Site::Sign(std::string_view text, double height, Paint paint) const {
  return Lettering(text, height, paint).Scale(mirrored ? -1 : 1, 1, 1);
}

Scheme SchemeFor(int seed) {
  // Warm and cool take turns, and their number is prime, so that no form keeps to one colour.
  static constexpr std::array<Scheme, 11> schemes{{{Cream, Peach, Terracotta, Teal},
                                                   {Sky, White, Navy, Red},
                                                   {Rose, Cream, Berry, Teal},
                                                   {Mint, Cream, Cocoa, Coral},
                                                   {Butter, White, Teal, Red},
                                                   {Lilac, Cream, Plum, Pink},
                                                   {Coral, Cream, Slate, Blue},
                                                   {Aqua, White, Terracotta, Orange},
                                                   {Peach, Cream, Moss, Berry},
                                                   {White, Sky, Blue, Red, Cream},
                                                   {Brick, Sand, Navy, Green, Cream}}};
  return schemes[static_cast<unsigned>(seed) % schemes.size()];
}

}  // namespace tools::models
