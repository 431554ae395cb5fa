/*
 * Plays rewarded videos and interstitials through the simulated ad client and checks which
 * callbacks run, and in what order. Begin must come first, because it installs the client and
 * gives its loads time to finish; Watch then starts a video whose callbacks append to story.
 */
#include "analytics/simulation/EditorMediation.h"

#include <gmock/gmock.h>

#include "analytics/simulation/MockAds.h"
#include "analytics/simulation/MockCanvas.h"
#include "support/GameTest.h"

namespace {

/// The game with the simulated ad client in place of its own.
class SimulatedAds : public GameTest {
protected:
  void Begin(bool withViews = true) {
    // Without stays the canvas is no longer found when an ad is shown, which the test without
    // views depends on.
    Spawn(withViews ? "{use: debug/MockCanvas, MockCanvas: {stays: true}}" : "use: debug/MockCanvas");
    Spawn("Executor: {}").KeepAcrossScenes();
    Mediation::Initialize(true, std::make_unique<EditorMediation>());
    Boot();
    Run(8);
  }

  void Watch() {
    ASSERT_TRUE(Mediation::IsRewardedAvailable());
    story.clear();
    Mediation::ShowRewardedVideo(
        Mediation::RewardType::Gold, [this] { story += "paid "; }, [this] { story += "closed"; });
  }

  EditorMediationSettings& settings = EditorMediationSettings::Instance();
  std::string story;
};

TEST_F(SimulatedAds, AVideoPaysOnceInEitherOrderAndNotWhenBrokenOff) {
  Begin();
  // The setting is the chance that the close is told before the reward. After 5 seconds neither
  // has been told, and by 12 seconds both have, once each.
  for (const float orderless : {0.0f, 1.0f}) {
    settings.rewardedOrderless = orderless;
    Watch();
    Run(5);
    EXPECT_EQ(story, "");
    Run(7);
    EXPECT_THAT(story, testing::AnyOf("paid closed", "closedpaid "));
    EXPECT_FALSE(The<EditorIncentivizedAd>().Owner().IsActive());
  }
  Watch();
  Run(1);
  // Closing the video one second in tells of the close but pays nothing.
  Tap("Incentivized/Close");
  Run(7);
  EXPECT_EQ(story, "closed");
  EXPECT_FALSE(Mediation::IsAdShowing());
}

TEST_F(SimulatedAds, WithoutTheCanvasEveryAdEndsAtOnce) {
  Begin(false);
  Watch();
  Run(1);
  EXPECT_EQ(story, "closed");
  bool ended = false;
  MockCanvas::ShowInterstitial([&] { ended = true; });
  EXPECT_TRUE(ended);
  // One line for the video and one for the interstitial.
  EXPECT_EQ(Logged("No DebugCanvas found"), 2);
  EXPECT_FALSE(Mediation::IsAdShowing());
}

TEST_F(SimulatedAds, LoadsAndDisplaysFailAsTheSettingsSay) {
  // Set before Begin, since the first loads happen there. The video still loads, so Watch finds it
  // available, and fails only when it is to be displayed.
  settings.interstitialHit = settings.rewardedDisplayHit = 0;
  Begin();
  EXPECT_GT(Logged("LoadInterstitial: Failed in"), 0);
  EXPECT_FALSE(Mediation::IsInterstitialAvailable());
  Watch();
  Run(1);
  EXPECT_EQ(story, "closed");
  EXPECT_GT(Logged("Because I said so"), 0);
}

}  // namespace
