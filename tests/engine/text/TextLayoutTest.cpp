/*
 * Checks how marked-up text is parsed into characters, how those are broken into lines and sized
 * to a box, and how single glyphs are drawn. WidthOf measures a text and Wrap uses it to set the
 * width of the box, so the expected lines hang on the widths of other texts and not on fixed pixel
 * counts.
 */
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

using testing::ElementsAre;

float WidthOf(std::string_view text, TextLayout::Options options = {}) {
  return TextLayout(RichText::Parse(text, options.size), options).Size().x;
}

/// The lines of `text` in a box just wide enough for `widest`.
std::vector<std::string> Wrap(std::string_view text, std::string_view widest) {
  const RichText rich = RichText::Parse(text, TextLayout::Options{}.size);
  const TextLayout layout(rich, {.wrap = true, .box = {WidthOf(widest), TextLayout::unbounded}});
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < rich.characters.size(); ++i) {
    // Places run parallel to the characters, so a change of pen height between two neighbours
    // marks a new line.
    if (i == 0 || layout.Places()[i].pen.y != layout.Places()[i - 1].pen.y) lines.emplace_back();
    lines.back() += utf8::Encode({&rich.characters[i].code, 1});
  }
  return lines;
}

TEST(RichText, TagsNestAndEnd) {
  const RichText text =
      RichText::Parse("a<color=#ff0000>b<size=40>c</size></color><link=\"x\">d</link><icon=gold>", 20);
  EXPECT_EQ(text.Plain(), "abcd");
  EXPECT_EQ(text.characters[2].color, 0xff0000ffu);
  EXPECT_EQ(text.characters[2].scale, 2);
  EXPECT_EQ(text.characters[3].color, std::nullopt);
  EXPECT_EQ(text.names.at(text.characters[3].link), "x");
  EXPECT_EQ(text.names.at(text.characters[4].icon), "gold");
}

TEST(RichText, WhatIsNotATagStaysAsWritten) {
  for (const char* text : {"1 < 2 > 0", "<", "</b>", "<color=#12>", "<size=-3>", "<>", "灯泡 é 😀"}) {
    EXPECT_EQ(RichText::Parse(text, 20).Plain(), text);
  }
  // Two bytes of a three-byte character, cut off at the end, turn into a single replacement
  // character.
  EXPECT_EQ(RichText::Parse("a\xE7\x81", 20).Plain(), "a\uFFFD");
}

TEST(TextLayout, BreaksAtSpacesAndOnlyThenInsideAWord) {
  EXPECT_THAT(Wrap("one two three", "one two th"), ElementsAre("one two ", "three"));
  EXPECT_THAT(Wrap("a mmmmm", "mmm"), ElementsAre("a ", "mmm", "mm"));
  // Even a box of no width takes one character a line, so the text still gets laid out to its end.
  EXPECT_THAT(Wrap("ab", ""), ElementsAre("a", "b"));
}

TEST(TextLayout, ChineseBreaksAnywhereButBeforePunctuation) {
  EXPECT_THAT(Wrap("点亮整座城市", "点亮整座"), ElementsAre("点亮整座", "城市"));
  // Four characters would fit, but the full stop may not open a line, so it takes the character
  // before it down as well.
  EXPECT_THAT(Wrap("点亮城市。好", "点亮城市"), ElementsAre("点亮城", "市。好"));
}

TEST(TextLayout, APriceStaysWithItsCurrency) {
  EXPECT_THAT(Wrap("价格<icon=gold>12.5k", "<icon=gold>12.5k"), ElementsAre("价格", "\uFFFC12.5k"));
  // The box has room for the icon and the first digit, yet the break comes before the icon, as the
  // price must stay in one piece.
  EXPECT_THAT(Wrap("Costs <icon=gold>12.5k", "Costs <icon=gold>1"), ElementsAre("Costs ", "\uFFFC12.5k"));
  EXPECT_THAT(Wrap("价格$12.5k", "$12.5k"), ElementsAre("价格", "$12.5k"));
}

TEST(TextLayout, ShrinksToFitButNotBelowItsLeast) {
  const RichText text = RichText::Literal("123.45 quadrillion");
  const TextLayout fitted(text, {.size = 40, .minSize = 10, .box = {150, 50}});
  EXPECT_LE(fitted.Size().x, 150);
  // The lower bound shows that the type shrinks no further than it needs to: nine tenths of the
  // width is still used.
  EXPECT_GT(fitted.Size().x, 135);
  EXPECT_EQ(TextLayout(text, {.size = 40, .minSize = 10, .box = {5, 50}}).TypeSize(), 10);
}

TEST(TextLayout, FixedDigitsKeepACounterStill) {
  EXPECT_NE(WidthOf("111"), WidthOf("808"));
  EXPECT_EQ(WidthOf("111", {.fixedDigits = true}), WidthOf("808", {.fixedDigits = true}));
}

TEST(Font, ChineseComesFromTheFallbackAndAnOutlineIsSolid) {
  // A font that lacked both characters would give them the same missing-glyph shape, so a
  // difference shows that real glyphs were found.
  EXPECT_NE(RasteriseGlyph(Font::Title, U'灯', 32, 0).coverage,
            RasteriseGlyph(Font::Title, U'泡', 32, 0).coverage);
  const GlyphBitmap dot = RasteriseGlyph(Font::Title, '.', 100, 2);
  EXPECT_EQ(dot.coverage[dot.height / 2 * dot.width + dot.width / 2], 255);
  // An outline of 2 adds about two pixels on either side; asking for 3 in all leaves room for
  // rounding.
  EXPECT_GE(dot.width, RasteriseGlyph(Font::Title, '.', 100, 0).width + 3);
}

}  // namespace
}  // namespace engine
