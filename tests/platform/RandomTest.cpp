/*
 * Feeds the lowest and highest possible bits into the random functions to check the ends of their
 * ranges.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Loaded : Random {
  explicit Loaded(std::uint64_t bits) : Random(0), bits(bits) {}
  std::uint64_t Next() override { return bits; }
  std::uint64_t bits;
};

TEST(Random, IntegerRangesExcludeTheirTopAndFloatRangesIncludeIt) {
  Loaded lowest(0);
  Loaded highest(~0ULL);
  EXPECT_EQ(lowest.Range(-3, 4), -3);
  EXPECT_EQ(highest.Range(-3, 4), 3);
  EXPECT_EQ(highest.Range(5, 5), 5);
  EXPECT_EQ(lowest.Range(0.1f, 0.7f), 0.1f);
  EXPECT_EQ(highest.Range(0.1f, 0.7f), 0.7f);
  // Rounding 64 set bits to a floating value must not reach 1.
  EXPECT_LT(highest.Fraction(), 1);
  EXPECT_EQ(lowest.Uuid(), "00000000-0000-4000-8000-000000000000");
  // Version digit 4 and the variant's two top bits are fixed, so f becomes b.
  EXPECT_EQ(highest.Uuid(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
}

}  // namespace
}  // namespace platform
