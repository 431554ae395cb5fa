/*
 * Checks the smallest move that brings a box out from under areas of the screen, using a table of
 * cases with whole numbers so that results can be compared exactly.
 */
#include "ui/offers/ClearOfHud.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vec2;

// A 540 x 960 screen with a header, a footer and a column down the right side.
const Rect screen{{0, 0}, {540, 960}};
// The header, the footer and the right column, in that order; y grows upwards.
const std::vector<Rect> hud{{{0, 848}, {540, 960}}, {{0, 0}, {540, 136}}, {{420, 464}, {530, 844}}};

struct Case {
  const char* what;
  Rect box;
  std::vector<Rect> areas;
  Vec2 move;
};

TEST(ClearOfHudTest, TakesTheShortestWayOutFromUnderTheHud) {
  const std::vector<Case> cases{
      {"already clear", {{100, 300}, {300, 440}}, hud, {0, 0}},
      {"half under the footer", {{100, 60}, {300, 200}}, hud, {0, 76}},
      {"under the header", {{100, 800}, {300, 940}}, hud, {0, -92}},
      {"under the right column", {{300, 500}, {500, 640}}, hud, {-80, 0}},
      {"beyond the right edge and under the footer", {{360, 100}, {560, 240}}, hud, {-20, 36}},
      {"partly beyond the left edge", {{-50, 300}, {150, 440}}, hud, {50, 0}},
      {"taller than the only gap: the least covered, nearest",
       {{100, 600}, {300, 740}},
       {{{0, 0}, {540, 400}}, {{0, 500}, {540, 960}}},
       {0, -200}},
  };
  for (const Case& each : cases) {
    // Under the column, moving left takes 500 - 420 = 80, while down takes 640 - 464 = 176. In the
    // last case the gap is 100 high and the box 140, so 40 stays covered either way, and going
    // down 200 beats 240.
    EXPECT_EQ(ClearOfHud::Escape(each.box, each.areas, screen), each.move) << each.what;
  }
}

}  // namespace
