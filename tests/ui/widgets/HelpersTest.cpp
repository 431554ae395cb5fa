/*
 * Builds small widget trees from inline markup, drives one helper through its public calls, and
 * checks the resulting text, alpha, edges or log. Objects are looked up by the name given in the
 * markup, so those names must match the lookups. Time-dependent behaviour advances only where a
 * test calls Run.
 */
#include <gmock/gmock.h>

#include "support/WidgetTest.h"
#include "ui/widgets/LayoutHelpers.h"
#include "ui/widgets/ScrollbarFader.h"
#include "ui/widgets/Switcher.h"
#include "ui/widgets/TimeFormatter.h"
#include "ui/widgets/ValueSetter.h"

namespace {

using HelpersTest = WidgetTest;

TEST_F(HelpersTest, ARemainingTimeCountsWholeDaysFirst) {
  Show("{name: It, TimeFormatter: {}, Text: {}, DataBinder: Text}");
  // 3700 s is 1 h, 1 min and 40 s, while 90'000 s exceeds 86'400 and so drops the clock form for a
  // singular "1 day".
  for (auto [seconds, text] :
       {std::pair{59, "00:59"}, {3700, "01:01:40"}, {90'000, "1 day"}, {260'000, "3 days"}}) {
    The<TimeFormatter>("It").SetRemaining(seconds);
    EXPECT_THAT(The<engine::Text>("It").GetText(), testing::StrCaseEq(text));
  }
}

TEST_F(HelpersTest, SwitchersAndSettersWriteTheirTargets) {
  Show(R"({name: It, Text: {}, ValueSetter: {target: It.Text.Text, converter: "x{0}"},
      Switcher: {bindOnEnable: true, onStates: [[It.Text.Text, Ready]], offStates: [[It.Text.Text, Wait]]}})");
  // Bound once and reread after each write, so GetText must return a reference; a copy would stay
  // at "Ready".
  const std::string& text = The<engine::Text>("It").GetText();
  EXPECT_EQ(text, "Ready");
  The<Switcher>("It").Switch(false);
  EXPECT_EQ(text, "Wait");
  The<ValueSetter>("It").Set(3);
  EXPECT_EQ(text, "x3");
}

TEST_F(HelpersTest, TheScrollbarShowsOnlyWhileThereIsScrolling) {
  Show("{use: kit/ScrollList, height: 100, children: [{name: Item, Frame: {size: 50}}]}");
  const auto& thumb = The<engine::Image>("Thumb");
  Run(0.2);
  EXPECT_EQ(thumb.Alpha(), 0);
  // The 50-high item fitted the 100-high list; 500 overflows it, giving the scroll something to
  // move.
  The<engine::Frame>("Item").SetHeight(500);
  The<engine::ScrollView>("Viewport").SetVerticalPosition(0.5f);
  Run(0.2);
  EXPECT_GT(thumb.Alpha(), 0.8f);
  Run(1.1);
  EXPECT_EQ(thumb.Alpha(), 0);
}

TEST_F(HelpersTest, AGridCanRunDownFromAnyCorner) {
  Show(
      R"({Frame: {anchor: bottom-left}, FlexibleGridLayoutGroup: {startCorner: LowerRight, startAxis: Vertical,
      cellSize: [10, 10], constraint: FixedRowCount}, children: [{Frame: {}}, {name: B, Frame: {}}, {name: C, Frame: {}}]})");
  // Filling upwards from the lower right puts B above the first cell; C then starts the next
  // column to the left.
  EXPECT_THAT(Edges("B"), testing::ElementsAre(10, 10, 20, 20));
  EXPECT_THAT(Edges("C"), testing::ElementsAre(0, 0, 10, 10));
}

TEST_F(HelpersTest, ARefreshThatIsCutShortLeavesTheLayoutOn) {
  Show("{name: It, Row: {}, LayoutRefresh: {group: self}}");
  The<LayoutRefresh>("It").Refresh();
  // No Run comes between, so deactivation hits the refresh before any further time passes.
  Named("It").SetActive(false);
  EXPECT_TRUE(The<engine::Row>("It").IsEnabled());
}

TEST_F(HelpersTest, ABlockSetterWithoutARendererOnlyLogs) {
  Spawn("RPBlockSetter: {properties: [{name: _Glow, type: Float, floatV: 1}]}");
  EXPECT_EQ(Logged("[RPBlockSetter] No Renderer found"), 1);
}

}  // namespace
