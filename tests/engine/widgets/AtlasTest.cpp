/*
 * Draws many glyphs into the shared atlas and checks that earlier ones stay usable while its page
 * grows, and that the page is filled closely. An entry tells where a glyph lay when it was asked
 * for, so once the page has grown the glyph has to be asked for again.
 */
#include "engine/widgets/Atlas.h"

#include <cmath>

#include "support/WidgetTest.h"

namespace engine {
namespace {

class AtlasTest : public WidgetTest {
protected:
  /// What the glyphs' page holds in the middle of an entry.
  glm::u8vec4 Middle(const Atlas::Entry& entry) {
    const Texture& page = Atlas::Instance().GetTexture();
    const glm::ivec2 middle = entry.uv.Center() * Vec2(page.Size());
    return page.Pixels().At(middle.x, middle.y);
  }
};

TEST_F(AtlasTest, APageGrowsTallerAndWhatItHeldStaysRight) {
  Atlas& atlas = Atlas::Instance();
  const Atlas::Entry first = atlas.Glyph(Font::Body, U'口', 250, 0);
  const glm::u8vec4 before = Middle(first);
  const int height = atlas.GetTexture().Height();
  for (char32_t code = U'一'; atlas.GetTexture().Height() == height; ++code)
    atlas.Glyph(Font::Body, code, 250, 0);

  const Atlas::Entry moved = atlas.Glyph(Font::Body, U'口', 250, 0);
  EXPECT_EQ(moved.uv.min.x, first.uv.min.x) << "It was not drawn again";
  // The page keeps its width, so the x above has not moved, while y is a share of the height and
  // shrinks as the page gets taller.
  EXPECT_LT(std::abs(moved.uv.Size().y), std::abs(first.uv.Size().y));
  EXPECT_EQ(Middle(moved), before);
}

TEST_F(AtlasTest, ThingsOfManySizesShareRows) {
  // A screen's pictures come in many sizes, a few of each.
  Atlas& atlas = Atlas::Instance();
  const Atlas::Entry first = atlas.Glyph(Font::Body, U'口', 16, 0);
  float area = 0;
  char32_t code = U'一';
  for (int pixels = 16; pixels <= 200; pixels += 8) {
    for (int each = 0; each < 3; ++each) {
      const Rect bounds = atlas.Glyph(Font::Body, code++, pixels, 0).bounds;
      area += (bounds.Size().x + 1) * (bounds.Size().y + 1);
    }
  }
  // The 72 glyphs count with a gap of one pixel each. Divided by 2048, their area is the height of
  // perfectly filled rows of that width; half as much again and 256 more are allowed for waste.
  EXPECT_LE(static_cast<float>(atlas.GetTexture().Height()), 1.5f * area / 2048 + 256);
  EXPECT_EQ(atlas.Glyph(Font::Body, U'口', 16, 0).uv.min.x, first.uv.min.x) << "The page started over";
}

}  // namespace
}  // namespace engine
