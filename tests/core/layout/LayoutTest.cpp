/*
 * Checks two layout helpers on spawned screens: Padinator, which shifts a frame by the pads whose
 * conditions hold, and ScrollRectLocator, which scrolls a list to a named anchor.
 */
#include "core/layout/Padinator.h"
#include "core/layout/ScrollRectLocator.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/ScrollView.h"
#include "support/EngineTest.h"

namespace {

using ScreenLayoutTest = EngineTest;

TEST_F(ScreenLayoutTest, AcceptedPadsMoveAFrameOnceHoweverOftenTheyAreApplied) {
  struct Case {
    const char* frame;
    float bottomRises;
    float topRises;
  };
  for (const auto& [frame, bottomRises, topRises] :
       {Case{"fill", 50, -20}, Case{"{anchor: fill-x, size: 100}", 30, 30}, Case{"{size: 100}", 30, 30}}) {
    // A true after a condition negates it, and the unknown name Misspelt does not hold a pad back,
    // so the 20 and the 50 are accepted and the 999 is not. A filled frame has its edges moved
    // separately; one of fixed height shifts by the difference, 30.
    engine::SceneObject& screen = Spawn(std::string(R"(
      Canvas: {}
      children:
        - name: Panel
          Padinator:
            enabled: false
            pads:
              - {top: 20, conditions: [[Tablet, true], [Misspelt]]}
              - {bottom: 50, conditions: [[Android]]}
              - {bottom: 999, conditions: [[Android], [iPhoneX]]}
          Frame: )") + frame);
    auto& panel = *screen.Find("Panel")->Get<engine::Frame>();
    const engine::Rect before = panel.ScreenRect();
    screen.GetInChildren<Padinator>()->Apply();
    // A second call must not add to the first, which would raise the filled frame's bottom by 100.
    screen.GetInChildren<Padinator>()->Apply();
    EXPECT_FLOAT_EQ(panel.ScreenRect().min.y - before.min.y, bottomRises) << frame;
    EXPECT_FLOAT_EQ(panel.ScreenRect().max.y - before.max.y, topRises) << frame;
  }
}

TEST_F(ScreenLayoutTest, APadIsDescribedInItsConditionsOwnWords) {
  const Padinator::Pad pad{.conditions = {{"Tablet"}, {"BannerAds", true}, {"Misspelt", true}}};
  EXPECT_EQ(pad.ToString(), "Is Tablet && No BannerAds && Not Misspelt");
}

TEST_F(ScreenLayoutTest, AListScrollsToANamedEntryButNotPastItsEnd) {
  engine::SceneObject& screen = Spawn(R"(
    Canvas: {}
    children:
      - Frame: {size: 200}
        ScrollView: {content: Content}
        ScrollRectLocator: {}
        children:
          - name: Content
            Frame: fill-top
            Column: {}
            children:
              - {Frame: {size: 100}}
              - {Frame: {size: 400}, ScrollRectAnchor: {Name: middle}}
              - {Frame: {size: 100}, ScrollRectAnchor: {Name: last}}
  )");
  // The content is 600 high in a window of 200, so 400 can be scrolled. The middle entry starts at
  // 100, giving 1 - 100/400 = 0.75; an unknown name leaves that as it is; the last starts at 500
  // and stops at the end, 0.
  for (const auto& [name, position] : {std::pair{"middle", 0.75f}, {"nowhere", 0.75f}, {"last", 0.0f}}) {
    screen.GetInChildren<Pellum::ScrollRectLocator>()->Locate(name);
    Step(3);
    EXPECT_NEAR(screen.GetInChildren<engine::ScrollView>()->VerticalPosition(), position, 1e-3) << name;
  }
  EXPECT_EQ(Logged("Anchor nowhere not found"), 1);
}

}  // namespace
