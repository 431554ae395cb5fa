/*
 * Exercises the prompts that offer something for a limited time or for a video: the quick offer
 * bubble, the visit button and a plain video button. Offers report their end through a callback
 * that the fixture collects in outcomes, so a test can see both the result and how often it came.
 * Simulated time decides when offers expire and videos finish, and real pointer events drag the
 * city.
 */
#include <memory>
#include <vector>

#include "city/buildings/Block.h"
#include "city/camera/CameraController.h"
#include "economy/buildings/BuildingData.h"
#include "economy/offers/QuickableUpgrades.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/KeptClear.h"
#include "engine/widgets/Painter.h"
#include "platform/InputEvent.h"
#include "standins/ads/AdSdk.h"
#include "support/GameTest.h"
#include "ui/offers/VideoQuickUpgrade.h"
#include "ui/offers/VisitBlockButton.h"
#include "ui/widgets/VideoButtons.h"

namespace {

class PromptsTest : public GameTest {
protected:
  void SetUp() override {
    Boot();
    bubble = Spawn("use: screens/offers/QuickOffer").Get<VideoQuickUpgrade>();
    Run(1);
  }

  void Offer(VideoQuickUpgrade::Offer offer) {
    bubble->Show(std::move(offer), [this](bool taken) { outcomes.push_back(taken); });
  }

  // A finger that comes to rest before it lifts, so that the city does not glide on.
  void SlowDrag(engine::Vec2 from, engine::Vec2 to) {
    using Kind = platform::InputEvent::Kind;
    const auto point = [](Kind kind, engine::Vec2 at) {
      engine::Input::Push({.kind = kind, .x = at.x, .y = at.y});
    };
    point(Kind::PointerDown, from);
    for (int step = 1; step <= 30; ++step) {
      // The cast keeps the division from being done in whole numbers, which would hold the finger
      // at the start until step 30.
      point(Kind::PointerMove, from + (to - from) * (static_cast<float>(step) / 30));
      Step();
    }
    Step(20);
    point(Kind::PointerUp, to);
    Step();
  }

  engine::Handle<VideoQuickUpgrade> bubble;
  std::vector<bool> outcomes;
};

TEST_F(PromptsTest, AQuickOfferEndsOnceWhenItRunsOutOrItsBuildingIsUnlocked) {
  Building& building = BuildingNamed("A2");
  Offer(std::make_shared<QuickableUnlock>(building.Data()));
  Run(29);
  EXPECT_TRUE(outcomes.empty());
  // The offer ends between 29 and 31 seconds after it was made.
  Run(2);
  EXPECT_EQ(outcomes, std::vector{false});
  EXPECT_EQ(building.Broker(), nullptr);

  Offer(std::make_shared<QuickableUnlock>(building.Data()));
  // The building is unlocked by other means, so the offer closes and reports false, as it was not
  // taken.
  building.DataWrapper().UnlockImmediately();
  EXPECT_FALSE(bubble->Owner().IsActive());
  // Runs past the time at which the offer would have expired, to show that it does not report a
  // second end.
  Run(31);
  EXPECT_EQ(outcomes, (std::vector{false, false}));
}

TEST_F(PromptsTest, AVideoPaysTheOfferThatItWasWatchedFor) {
  BuildingData& first = Light("A1").Data();
  BuildingData& second = Light("A2").Data();
  Offer(std::make_shared<QuickableLevelUp>(first, 10, 0));
  bubble->ShowVideo();
  // Ends the first offer while its video is still playing, and the next line puts another in the
  // same bubble. The reward has to go to the first building and leave the new offer open.
  bubble->OnFinish(false);
  Offer(std::make_shared<QuickableLevelUp>(second, 10, 0));
  Run(7);

  EXPECT_EQ(first.CurrentLevel(), 10);
  EXPECT_LT(second.CurrentLevel(), 10);
  EXPECT_TRUE(bubble->Owner().IsActive());
}

TEST_F(PromptsTest, AQuickOfferOverABuildingLowOnTheScreenStandsClearOfTheFooterAndCanBeTapped) {
  BuildingData& target = Light("A1").Data();
  Offer(std::make_shared<QuickableLevelUp>(target, 10, 0));
  const engine::Vec3 placed = bubble->Owner().Position();
  // Drags the city until the building's bubble would stand on the footer.
  const engine::Rect footer = Named("Footer").Get<engine::Frame>()->ScreenRect();
  const engine::Vec2 at(engine::Camera::Main()->WorldToScreenPoint(placed));
  SlowDrag(at, {at.x, footer.Center().y});
  Run(2);
  const engine::Vec3 now = engine::Camera::Main()->WorldToScreenPoint(bubble->Owner().Position());
  // Without these two checks a drag that failed to move the city would let the rest pass without
  // testing anything.
  ASSERT_GT(now.y, footer.min.y);
  ASSERT_LT(now.y, footer.max.y);

  const engine::Rect drawn = Named("QuickOffer/Bubble").Get<engine::Frame>()->ScreenRect();
  const engine::Rect tail = Named("QuickOffer/Bubble/Tail").Get<engine::Frame>()->ScreenRect();
  // The bubble is drawn above the footer while its owner keeps its place in the world, so only the
  // drawing moves aside.
  EXPECT_GE(drawn.min.y, footer.max.y);
  for (const engine::Rect& area : engine::KeptClear::Shown()) {
    EXPECT_TRUE(engine::IsEmpty(engine::Intersection(drawn, area)));
    EXPECT_TRUE(engine::IsEmpty(engine::Intersection(tail, area)));
  }
  EXPECT_FLOAT_EQ(Named("QuickOffer/Bubble").Get<engine::WorldCanvas>()->Presence(), 1) << "Shown whole";
  EXPECT_EQ(bubble->Owner().Position(), placed);

  Tap("QuickOffer/Bubble");
  Run(7);
  EXPECT_EQ(target.CurrentLevel(), 10);
}

TEST_F(PromptsTest, TheVisitButtonLeadsToItsBlockAndLeavesAMinuteAfterItsLatestShowing) {
  Block& next = *TheCity().Blocks().at(1);
  The<VisitBlockButton>().Show(next);
  Run(40);
  The<VisitBlockButton>().Show(next);
  // This is 99 seconds after the first showing but 59 after the second, which started the minute
  // again.
  Run(59);
  EXPECT_TRUE(Named("Visit").IsActive());
  Run(2);
  EXPECT_FALSE(Named("Visit").IsActive());

  The<VisitBlockButton>().Show(next);
  Run(1);
  Tap("Visit");
  Run(2);
  EXPECT_LT(distance(TheCity().CameraController().Owner().Position(), next.Center()), 1);
}

TEST_F(PromptsTest, AVideoButtonCompletesOnlyForAWholeVideo) {
  int completed = 0;
  // Placed under the Hud so that it can be tapped by its path like the game's own buttons.
  auto& button = *Spawn("{name: Offer, Frame: {size: 80}, Image: {}, VideoHandler: {adType: ShopDiamond}}",
                        &Named("Hud"))
                      .Get<VideoHandler>();
  button.onComplete.Subscribe(&button, [&] { ++completed; });
  Step();
  Tap("Hud/Offer");
  Run(7);
  EXPECT_EQ(completed, 1);

  standins::AdSdk::loadError = 204;
  Tap("Hud/Offer");
  Run(1);
  // Closed after one second, so this video must not count as watched.
  Tap("CloseAd");
  Run(1);
  Tap("Hud/Offer");
  Run(7);
  // Neither the closed video nor the last tap has added to the count, and the player is left with
  // an alert.
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(Named("SystemAlert").IsActive());
}

}  // namespace
