/*
 * Checks layout by building small scenes from text and comparing the edges of named widgets,
 * listed as left, bottom, right, top with y growing upwards. Expected numbers rest on a 540 by 960
 * canvas unless a test changes the screen. Several tests then move, remove or rewrite a widget and
 * read the edges again, so relayout is covered as well as first placement.
 */
#include "engine/widgets/Frame.h"

#include <gmock/gmock.h>

#include "engine/widgets/Text.h"
#include "support/WidgetTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using FrameTest = WidgetTest;

TEST_F(FrameTest, AnchorsPlaceItWithinItsParent) {
  // Without a pivot of its own a widget takes the anchor's: bottom-right at [-10, 10] with size 50
  // ends at 530 and starts at 480. Margins run left, top, right, bottom.
  const std::pair<std::string, std::array<float, 4>> cases[] = {
      {"{size: 100}", {220, 430, 320, 530}},
      {"{anchor: top, at: [0, -40], size: [300, 60]}", {120, 860, 420, 920}},
      {"{anchor: bottom-right, at: [-10, 10], size: 50}", {480, 10, 530, 60}},
      {"{anchor: bottom-right, pivot: [0.5, 0.5], size: 50}", {515, -25, 565, 25}},
      {"{anchor: fill, margin: [1, 2, 3, 4]}", {1, 4, 537, 958}},
      {"{anchor: fill-bottom, margin: 20, size: 80}", {20, 0, 520, 80}},
      {"{}", {0, 0, 540, 960}},
  };
  for (const auto& [frame, edges] : cases) {
    Show("{name: It, Frame: " + frame + "}");
    EXPECT_EQ(Edges("It"), edges) << frame;
  }
}

TEST_F(FrameTest, TheCanvasFollowsTheScreenAndAlwaysHoldsTheDesign) {
  Show("{name: Design, Frame: {size: [540, 960]}}, {name: Corner, Frame: {anchor: top-right, size: 60}}");
  // The smaller ratio sets the scale: min(1440/540, 1920/960) = 2, so the design is 1080 wide and
  // centred from 180.
  platform.screen = {1440, 1920};
  Step();
  EXPECT_THAT(Edges("Design"), ElementsAre(180, 0, 1260, 1920));
  EXPECT_THAT(Edges("Corner"), ElementsAre(1320, 1800, 1440, 1920));
  platform.screen = {360, 840};
  Step();
  EXPECT_THAT(Edges("Design"), ElementsAre(0, 100, 360, 740));
}

TEST_F(FrameTest, AMoveOfTheObjectSurvivesTheNextLayout) {
  Show("{name: It, Frame: {anchor: bottom-left, size: 20}}, {name: Spare, active: false, Frame: {size: 20}}");
  // Position is the centre, while the anchored position is the bottom-left pivot, hence 110 - 10 =
  // 100.
  Named("It").SetPosition({110, 210, 0});
  EXPECT_EQ(The<Frame>("It").AnchoredPosition(), Vec2(100, 200));
  The<Frame>("It").Rebuild();
  EXPECT_THAT(Edges("It"), ElementsAre(100, 200, 120, 220));
  The<Frame>("It").SetAnchoredPosition({5, 5});
  EXPECT_THAT(Edges("It"), ElementsAre(5, 5, 25, 25));

  SceneObject& copy = Instantiate(Named("Spare"), canvas);
  // Moved while still inactive, so its first layout must keep this position.
  copy.SetPosition({50, 60, 0});
  copy.SetActive(true);
  Step();
  EXPECT_EQ(copy.Position(), Vec3(50, 60, 0));
}

TEST_F(FrameTest, ARowSharesItsSpareRoomAndClosesGaps) {
  Show(R"({Frame: {anchor: fill-bottom, size: 100}, Row: {padding: 10, spacing: 20}, children: [
      {name: Fixed, Frame: {size: 60}}, {name: One, Frame: {grow: 1, anchor: fill-y}},
      {name: Two, Frame: {grow: 2, size: 10}}, {name: Free, Frame: {floating: true, anchor: left, size: 8}}]})");
  // Inside the padding 520 remain; two gaps and Fixed leave 420, shared 1:2 as 140 and 280. Two's
  // own size of 10 counts only for its height.
  EXPECT_THAT(Edges("Fixed"), ElementsAre(10, 20, 70, 80));
  EXPECT_THAT(Edges("One"), ElementsAre(90, 10, 230, 90));
  EXPECT_THAT(Edges("Two"), ElementsAre(250, 45, 530, 55));
  EXPECT_THAT(Edges("Free"), ElementsAre(0, 46, 8, 54));
  Named("One").SetActive(false);
  Named("Fixed").Destroy();
  Step();
  EXPECT_THAT(Edges("Two"), ElementsAre(10, 45, 530, 55));
}

TEST_F(FrameTest, NestedColumnsGrowWithWrappedText) {
  Show(R"({name: Panel, Frame: {anchor: top, size: [100, fit]}, Column: {}, children: [
      {Frame: fill-x, Column: {}, children: [{name: Words, Text: {text: short, wrap: true, lineSpacing: 1}}]},
      {name: Below, Frame: {size: 30}}]})");
  EXPECT_EQ(Edges("Below")[3], 940);
  The<Text>("Words").SetText("several longer phrases");
  // The text went from one line of 20 to three, with no Step in between.
  EXPECT_EQ(Edges("Below")[3], 900);
  EXPECT_EQ(The<Frame>("Panel").Height(), 90);
}

TEST_F(FrameTest, AGridFillsAsManyColumnsAsFit) {
  Show(R"({name: Grid, Frame: {anchor: top-left, size: [215, fit]}, Grid: {cell: [100, 50], spacing: [10, 5],
      align: top-left}, children: [{Frame: {}}, {name: B, Frame: {}}, {name: C, Frame: {}}]})");
  // Two columns need 210 of the 215; a third would need 320.
  EXPECT_THAT(Edges("B"), ElementsAre(110, 910, 210, 960));
  EXPECT_THAT(Edges("C"), ElementsAre(0, 855, 100, 905));
  EXPECT_EQ(The<Frame>("Grid").Height(), 105);
}

}  // namespace
}  // namespace engine
